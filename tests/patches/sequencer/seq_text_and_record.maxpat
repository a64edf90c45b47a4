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
					"patching_rect": [
						20.0,
						10.0,
						100.0,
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
					"numoutlets": 8,
					"patching_rect": [
						20.0,
						40.0,
						100.0,
						22.0
					],
					"text": "t b b b b b b b b"
				}
			},
			{
				"box": {
					"id": "s",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 3,
					"patching_rect": [
						40.0,
						200.0,
						100.0,
						22.0
					],
					"text": "seq lines.txt"
				}
			},
			{
				"box": {
					"id": "c",
					"maxclass": "newobj",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						190.0,
						200.0,
						100.0,
						22.0
					],
					"text": "clocker 300"
				}
			},
			{
				"box": {
					"id": "d",
					"maxclass": "newobj",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						340.0,
						200.0,
						100.0,
						22.0
					],
					"text": "delay 1100"
				}
			},
			{
				"box": {
					"id": "r",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 3,
					"patching_rect": [
						490.0,
						200.0,
						100.0,
						22.0
					],
					"text": "seq"
				}
			},
			{
				"box": {
					"id": "m1",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						20.0,
						100.0,
						100.0,
						22.0
					],
					"text": "bang"
				}
			},
			{
				"box": {
					"id": "m2",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						50.0,
						104.0,
						100.0,
						22.0
					],
					"text": "start 2048"
				}
			},
			{
				"box": {
					"id": "m3",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						80.0,
						108.0,
						100.0,
						22.0
					],
					"text": "record"
				}
			},
			{
				"box": {
					"id": "m4",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						110.0,
						112.0,
						100.0,
						22.0
					],
					"text": "144, 60, 100"
				}
			},
			{
				"box": {
					"id": "m5",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						140.0,
						116.0,
						100.0,
						22.0
					],
					"text": "stop"
				}
			},
			{
				"box": {
					"id": "m6",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						170.0,
						120.0,
						100.0,
						22.0
					],
					"text": "delay 500"
				}
			},
			{
				"box": {
					"id": "m7",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						200.0,
						124.0,
						100.0,
						22.0
					],
					"text": "hook 2"
				}
			},
			{
				"box": {
					"id": "m8",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						230.0,
						128.0,
						100.0,
						22.0
					],
					"text": "bang"
				}
			},
			{
				"box": {
					"id": "p1",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						20.0,
						300.0,
						100.0,
						22.0
					],
					"text": "print text"
				}
			},
			{
				"box": {
					"id": "p2",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						120.0,
						300.0,
						100.0,
						22.0
					],
					"text": "print end"
				}
			},
			{
				"box": {
					"id": "p3",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						220.0,
						300.0,
						100.0,
						22.0
					],
					"text": "print recorded"
				}
			},
			{
				"box": {
					"id": "p4",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						320.0,
						300.0,
						100.0,
						22.0
					],
					"text": "print ms"
				}
			}
		],
		"lines": [
			{
				"patchline": {
					"destination": [
						"seq",
						0
					],
					"source": [
						"lb",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m1",
						0
					],
					"source": [
						"seq",
						7
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"c",
						0
					],
					"source": [
						"m1",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m2",
						0
					],
					"source": [
						"seq",
						6
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"s",
						0
					],
					"source": [
						"m2",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m3",
						0
					],
					"source": [
						"seq",
						5
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"r",
						0
					],
					"source": [
						"m3",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m4",
						0
					],
					"source": [
						"seq",
						4
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"r",
						0
					],
					"source": [
						"m4",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m5",
						0
					],
					"source": [
						"seq",
						3
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"r",
						0
					],
					"source": [
						"m5",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m6",
						0
					],
					"source": [
						"seq",
						2
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"r",
						0
					],
					"source": [
						"m6",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m7",
						0
					],
					"source": [
						"seq",
						1
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"r",
						0
					],
					"source": [
						"m7",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m8",
						0
					],
					"source": [
						"seq",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"d",
						0
					],
					"source": [
						"m8",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"p1",
						0
					],
					"source": [
						"s",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"p2",
						0
					],
					"source": [
						"s",
						1
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"p3",
						0
					],
					"source": [
						"r",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"p4",
						0
					],
					"source": [
						"c",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"r",
						0
					],
					"source": [
						"d",
						0
					]
				}
			}
		]
	}
}
