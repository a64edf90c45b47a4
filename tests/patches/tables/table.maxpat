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
					"numoutlets": 36,
					"patching_rect": [
						20.0,
						40.0,
						100.0,
						22.0
					],
					"text": "t b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b"
				}
			},
			{
				"box": {
					"id": "t",
					"maxclass": "newobj",
					"numinlets": 2,
					"numoutlets": 2,
					"patching_rect": [
						40.0,
						200.0,
						100.0,
						22.0
					],
					"text": "table notes"
				}
			},
			{
				"box": {
					"id": "u",
					"maxclass": "newobj",
					"numinlets": 2,
					"numoutlets": 2,
					"patching_rect": [
						190.0,
						200.0,
						100.0,
						22.0
					],
					"text": "table notes"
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
					"text": "size 4"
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
					"text": "set 0 10 20 30 40"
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
					"text": "2"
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
					"text": "7"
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
					"text": "3"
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
					"text": "3"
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
					"text": "list 0 -5"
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
					"text": "0.9"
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
					"text": "goto 3"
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
					"text": "next"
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
					"text": "next"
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
					"text": "prev"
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
					"text": "prev"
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
					"text": "inv 15"
				}
			},
			{
				"box": {
					"id": "m15",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						440.0,
						156.0,
						100.0,
						22.0
					],
					"text": "inv 100"
				}
			},
			{
				"box": {
					"id": "m16",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						470.0,
						160.0,
						100.0,
						22.0
					],
					"text": "sum"
				}
			},
			{
				"box": {
					"id": "m17",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						500.0,
						164.0,
						100.0,
						22.0
					],
					"text": "min"
				}
			},
			{
				"box": {
					"id": "m18",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						530.0,
						168.0,
						100.0,
						22.0
					],
					"text": "max"
				}
			},
			{
				"box": {
					"id": "m19",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						560.0,
						172.0,
						100.0,
						22.0
					],
					"text": "length"
				}
			},
			{
				"box": {
					"id": "m20",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						590.0,
						176.0,
						100.0,
						22.0
					],
					"text": "quantile 0"
				}
			},
			{
				"box": {
					"id": "m21",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						620.0,
						180.0,
						100.0,
						22.0
					],
					"text": "quantile 16383"
				}
			},
			{
				"box": {
					"id": "m22",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						650.0,
						184.0,
						100.0,
						22.0
					],
					"text": "fquantile 0.99"
				}
			},
			{
				"box": {
					"id": "m23",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						680.0,
						188.0,
						100.0,
						22.0
					],
					"text": "1"
				}
			},
			{
				"box": {
					"id": "m24",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						710.0,
						192.0,
						100.0,
						22.0
					],
					"text": "const 3"
				}
			},
			{
				"box": {
					"id": "m25",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						740.0,
						196.0,
						100.0,
						22.0
					],
					"text": "dump"
				}
			},
			{
				"box": {
					"id": "m26",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						770.0,
						200.0,
						100.0,
						22.0
					],
					"text": "setbits 0 4 2 3"
				}
			},
			{
				"box": {
					"id": "m27",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						800.0,
						204.0,
						100.0,
						22.0
					],
					"text": "getbits 0 4 2"
				}
			},
			{
				"box": {
					"id": "m28",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						830.0,
						208.0,
						100.0,
						22.0
					],
					"text": "0"
				}
			},
			{
				"box": {
					"id": "m29",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						860.0,
						212.0,
						100.0,
						22.0
					],
					"text": "9"
				}
			},
			{
				"box": {
					"id": "m30",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						890.0,
						216.0,
						100.0,
						22.0
					],
					"text": "cancel"
				}
			},
			{
				"box": {
					"id": "m31",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						920.0,
						220.0,
						100.0,
						22.0
					],
					"text": "1"
				}
			},
			{
				"box": {
					"id": "m32",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						950.0,
						224.0,
						100.0,
						22.0
					],
					"text": "load"
				}
			},
			{
				"box": {
					"id": "m33",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						980.0,
						228.0,
						100.0,
						22.0
					],
					"text": "5"
				}
			},
			{
				"box": {
					"id": "m34",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						1010.0,
						232.0,
						100.0,
						22.0
					],
					"text": "6"
				}
			},
			{
				"box": {
					"id": "m35",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						1040.0,
						236.0,
						100.0,
						22.0
					],
					"text": "normal"
				}
			},
			{
				"box": {
					"id": "m36",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						1070.0,
						240.0,
						100.0,
						22.0
					],
					"text": "dump"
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
					"text": "print t"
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
					"text": "print u"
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
						35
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
						34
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
						33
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
						32
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"t",
						1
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
						31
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
						30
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
						29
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
						28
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
						27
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
						26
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
						25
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
						24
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
						23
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
						22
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
						"m14",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m15",
						0
					],
					"source": [
						"seq",
						21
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
						"m15",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m16",
						0
					],
					"source": [
						"seq",
						20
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
						"m16",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m17",
						0
					],
					"source": [
						"seq",
						19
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
						"m17",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m18",
						0
					],
					"source": [
						"seq",
						18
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
						"m18",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m19",
						0
					],
					"source": [
						"seq",
						17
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
						"m19",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m20",
						0
					],
					"source": [
						"seq",
						16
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
						"m20",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m21",
						0
					],
					"source": [
						"seq",
						15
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
						"m21",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m22",
						0
					],
					"source": [
						"seq",
						14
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
						"m22",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m23",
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
						"u",
						0
					],
					"source": [
						"m23",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m24",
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
						"t",
						0
					],
					"source": [
						"m24",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m25",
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
						"u",
						0
					],
					"source": [
						"m25",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m26",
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
						"t",
						0
					],
					"source": [
						"m26",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m27",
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
						"t",
						0
					],
					"source": [
						"m27",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m28",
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
						"t",
						0
					],
					"source": [
						"m28",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m29",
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
						"t",
						1
					],
					"source": [
						"m29",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m30",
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
						"t",
						0
					],
					"source": [
						"m30",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m31",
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
						"t",
						0
					],
					"source": [
						"m31",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m32",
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
						"t",
						0
					],
					"source": [
						"m32",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m33",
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
						"t",
						0
					],
					"source": [
						"m33",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m34",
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
						"t",
						0
					],
					"source": [
						"m34",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m35",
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
						"m35",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"m36",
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
						"t",
						0
					],
					"source": [
						"m36",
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
						"t",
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
						"u",
						0
					]
				}
			}
		]
	}
}
