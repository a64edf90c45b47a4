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
					"numoutlets": 14,
					"patching_rect": [
						20.0,
						40.0,
						100.0,
						22.0
					],
					"text": "t b b b b b b b b b b b b b b"
				}
			},
			{
				"box": {
					"id": "i",
					"maxclass": "newobj",
					"numinlets": 3,
					"numoutlets": 1,
					"patching_rect": [
						40.0,
						200.0,
						100.0,
						22.0
					],
					"text": "itoa"
				}
			},
			{
				"box": {
					"id": "a",
					"maxclass": "newobj",
					"numinlets": 3,
					"numoutlets": 1,
					"patching_rect": [
						190.0,
						200.0,
						100.0,
						22.0
					],
					"text": "atoi"
				}
			},
			{
				"box": {
					"id": "s",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 1,
					"patching_rect": [
						340.0,
						200.0,
						100.0,
						22.0
					],
					"text": "spell 3 48"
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
					"text": "list 104 105"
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
					"text": "33"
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
					"text": "bang"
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
					"text": "233"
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
					"text": "bang"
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
					"text": "ab"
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
					"text": "c"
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
					"id": "m9",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						260.0,
						132.0,
						100.0,
						22.0
					],
					"text": "bang"
				}
			},
			{
				"box": {
					"id": "m10",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						290.0,
						136.0,
						100.0,
						22.0
					],
					"text": "bang"
				}
			},
			{
				"box": {
					"id": "m11",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						320.0,
						140.0,
						100.0,
						22.0
					],
					"text": "list 1 2.5"
				}
			},
			{
				"box": {
					"id": "m12",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						350.0,
						144.0,
						100.0,
						22.0
					],
					"text": "7"
				}
			},
			{
				"box": {
					"id": "m13",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						380.0,
						148.0,
						100.0,
						22.0
					],
					"text": "list 12 1.5 x 3"
				}
			},
			{
				"box": {
					"id": "m14",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						410.0,
						152.0,
						100.0,
						22.0
					],
					"text": "hi 5"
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
					"text": "print itoa"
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
					"text": "print atoi"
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
					"text": "print spell"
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
						13
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"i",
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
						12
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"i",
						1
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
						11
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"i",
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
						10
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"i",
						2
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
						9
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"i",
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
						8
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"a",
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
						7
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"a",
						1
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
						6
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"a",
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
						"m9",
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
						"a",
						2
					],
					"source": [
						"m9",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m10",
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
						"a",
						0
					],
					"source": [
						"m10",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m11",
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
						"a",
						0
					],
					"source": [
						"m11",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m12",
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
						"s",
						0
					],
					"source": [
						"m12",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m13",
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
						"s",
						0
					],
					"source": [
						"m13",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m14",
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
						"s",
						0
					],
					"source": [
						"m14",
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
						"i",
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
						"a",
						0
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
						"s",
						0
					]
				}
			}
		]
	}
}
