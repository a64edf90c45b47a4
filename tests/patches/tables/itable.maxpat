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
					"numoutlets": 4,
					"patching_rect": [
						20.0,
						40.0,
						100.0,
						22.0
					],
					"text": "t b b b b"
				}
			},
			{
				"box": {
					"id": "it",
					"maxclass": "itable",
					"numinlets": 2,
					"numoutlets": 2,
					"patching_rect": [
						40.0,
						200.0,
						100.0,
						22.0
					],
					"size": 5,
					"range": 10,
					"table_data": [
						0,
						4,
						0,
						9,
						2
					],
					"name": "shared"
				}
			},
			{
				"box": {
					"id": "t",
					"maxclass": "newobj",
					"numinlets": 2,
					"numoutlets": 2,
					"patching_rect": [
						190.0,
						200.0,
						100.0,
						22.0
					],
					"text": "table shared"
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
					"text": "1"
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
					"text": "length"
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
					"text": "3"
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
					"text": "penciltool"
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
					"text": "print it"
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
					"text": "print t"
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
						3
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"it",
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
						2
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"it",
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
						1
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"t",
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
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"it",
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
						"p1",
						0
					],
					"source": [
						"it",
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
						"t",
						0
					]
				}
			}
		]
	}
}
