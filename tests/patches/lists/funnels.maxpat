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
					"id": "lf",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 1,
					"patching_rect": [
						40.0,
						200.0,
						100.0,
						22.0
					],
					"text": "listfunnel 1"
				}
			},
			{
				"box": {
					"id": "fu",
					"maxclass": "newobj",
					"numinlets": 3,
					"numoutlets": 1,
					"patching_rect": [
						190.0,
						200.0,
						100.0,
						22.0
					],
					"text": "funnel 3 10"
				}
			},
			{
				"box": {
					"id": "sp",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 3,
					"patching_rect": [
						340.0,
						200.0,
						100.0,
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
					"patching_rect": [
						490.0,
						200.0,
						100.0,
						22.0
					],
					"text": "spray 3 0 1"
				}
			},
			{
				"box": {
					"id": "cy",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 2,
					"patching_rect": [
						640.0,
						200.0,
						100.0,
						22.0
					],
					"text": "cycle 2"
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
					"text": "list 5 6.5 foo"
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
					"text": "offset 0"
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
					"text": "7"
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
					"text": "4"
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
					"text": "list 1 2"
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
					"text": "bang"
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
					"text": "list 2 99"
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
					"text": "list 0 99"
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
					"text": "list 3 a b"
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
					"text": "list 1 7 8 9"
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
					"text": "1"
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
					"text": "list 2 3 4"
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
					"text": "set 1"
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
					"text": "x"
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
					"text": "print lf"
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
					"text": "print fu"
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
					"text": "print sp0"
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
					"text": "print sp1"
				}
			},
			{
				"box": {
					"id": "p5",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						420.0,
						300.0,
						100.0,
						22.0
					],
					"text": "print sp2"
				}
			},
			{
				"box": {
					"id": "p6",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						520.0,
						300.0,
						100.0,
						22.0
					],
					"text": "print sl0"
				}
			},
			{
				"box": {
					"id": "p7",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						620.0,
						300.0,
						100.0,
						22.0
					],
					"text": "print sl1"
				}
			},
			{
				"box": {
					"id": "p8",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						720.0,
						300.0,
						100.0,
						22.0
					],
					"text": "print sl2"
				}
			},
			{
				"box": {
					"id": "p9",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						820.0,
						300.0,
						100.0,
						22.0
					],
					"text": "print cy0"
				}
			},
			{
				"box": {
					"id": "p10",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						920.0,
						300.0,
						100.0,
						22.0
					],
					"text": "print cy1"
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
						"lf",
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
						"lf",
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
						11
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"lf",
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
						"fu",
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
						"fu",
						1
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
						"fu",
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
						"sp",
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
						6
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"sp",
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
						"sp",
						0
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
						"sl",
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
						"cy",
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
						"cy",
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
						"cy",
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
						"cy",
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
						"lf",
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
						"fu",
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
						"sp",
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
						"sp",
						1
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"p5",
						0
					],
					"source": [
						"sp",
						2
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"p6",
						0
					],
					"source": [
						"sl",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"p7",
						0
					],
					"source": [
						"sl",
						1
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"p8",
						0
					],
					"source": [
						"sl",
						2
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"p9",
						0
					],
					"source": [
						"cy",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"p10",
						0
					],
					"source": [
						"cy",
						1
					]
				}
			}
		]
	}
}
