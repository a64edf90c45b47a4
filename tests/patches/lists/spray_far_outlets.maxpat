{
	"patcher": {
		"fileversion": 1,
		"appversion": {
			"major": 8,
			"minor": 5,
			"revision": 6,
			"architecture": "x64",
			"modernui": 1
		},
		"rect": [
			100.0,
			100.0,
			640.0,
			480.0
		],
		"boxes": [
			{
				"box": {
					"id": "lb",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						60.0,
						10,
						120.0,
						22.0
					],
					"text": "loadbang"
				}
			},
			{
				"box": {
					"id": "seq",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 5,
					"outlettype": [
						"",
						"",
						"",
						"",
						""
					],
					"patching_rect": [
						40.0,
						40,
						120.0,
						22.0
					],
					"text": "t b b b b b"
				}
			},
			{
				"box": {
					"id": "sp",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 3,
					"outlettype": [
						"",
						"",
						""
					],
					"patching_rect": [
						30.0,
						200,
						120.0,
						22.0
					],
					"text": "spray 3 1"
				}
			},
			{
				"box": {
					"id": "sl",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 3,
					"outlettype": [
						"",
						"",
						""
					],
					"patching_rect": [
						30.0,
						200,
						120.0,
						22.0
					],
					"text": "spray 3 0 1"
				}
			},
			{
				"box": {
					"id": "m1",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						20.0,
						100,
						120.0,
						22.0
					],
					"text": "list 9223372036854775807 5"
				}
			},
			{
				"box": {
					"id": "m2",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						20.0,
						100,
						120.0,
						22.0
					],
					"text": "list -2147483648 6"
				}
			},
			{
				"box": {
					"id": "m3",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						30.0,
						100,
						120.0,
						22.0
					],
					"text": "list 2 7"
				}
			},
			{
				"box": {
					"id": "m4",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						60.0,
						100,
						120.0,
						22.0
					],
					"text": "list 9223372036854775807 1 2"
				}
			},
			{
				"box": {
					"id": "m5",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						20.0,
						100,
						120.0,
						22.0
					],
					"text": "list -1 1 2 3"
				}
			},
			{
				"box": {
					"id": "p1",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"outlettype": [],
					"patching_rect": [
						20.0,
						260,
						120.0,
						22.0
					],
					"text": "print sp0"
				}
			},
			{
				"box": {
					"id": "p2",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"outlettype": [],
					"patching_rect": [
						40.0,
						260,
						120.0,
						22.0
					],
					"text": "print sp1"
				}
			},
			{
				"box": {
					"id": "p3",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"outlettype": [],
					"patching_rect": [
						50.0,
						260,
						120.0,
						22.0
					],
					"text": "print sp2"
				}
			},
			{
				"box": {
					"id": "p4",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"outlettype": [],
					"patching_rect": [
						20.0,
						260,
						120.0,
						22.0
					],
					"text": "print sl0"
				}
			},
			{
				"box": {
					"id": "p5",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"outlettype": [],
					"patching_rect": [
						50.0,
						260,
						120.0,
						22.0
					],
					"text": "print sl1"
				}
			},
			{
				"box": {
					"id": "p6",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"outlettype": [],
					"patching_rect": [
						40.0,
						260,
						120.0,
						22.0
					],
					"text": "print sl2"
				}
			}
		],
		"lines": [
			{
				"patchline": {
					"source": [
						"lb",
						0
					],
					"destination": [
						"seq",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"seq",
						4
					],
					"destination": [
						"m1",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"m1",
						0
					],
					"destination": [
						"sp",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"seq",
						3
					],
					"destination": [
						"m2",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"m2",
						0
					],
					"destination": [
						"sp",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"seq",
						2
					],
					"destination": [
						"m3",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"m3",
						0
					],
					"destination": [
						"sp",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"seq",
						1
					],
					"destination": [
						"m4",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"m4",
						0
					],
					"destination": [
						"sl",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"seq",
						0
					],
					"destination": [
						"m5",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"m5",
						0
					],
					"destination": [
						"sl",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"sp",
						0
					],
					"destination": [
						"p1",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"sl",
						0
					],
					"destination": [
						"p4",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"sp",
						1
					],
					"destination": [
						"p2",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"sl",
						1
					],
					"destination": [
						"p5",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"sp",
						2
					],
					"destination": [
						"p3",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"sl",
						2
					],
					"destination": [
						"p6",
						0
					]
				}
			}
		]
	}
}