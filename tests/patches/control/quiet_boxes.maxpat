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
					"numoutlets": 10,
					"patching_rect": [
						20.0,
						40.0,
						100.0,
						22.0
					],
					"text": "t b b b b b b b b b b"
				}
			},
			{
				"box": {
					"id": "se",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 2,
					"patching_rect": [
						40.0,
						200.0,
						100.0,
						22.0
					],
					"text": "serial d 9600"
				}
			},
			{
				"box": {
					"id": "se2",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 2,
					"patching_rect": [
						190.0,
						200.0,
						100.0,
						22.0
					],
					"text": "serial a 9600"
				}
			},
			{
				"box": {
					"id": "hi",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 2,
					"patching_rect": [
						340.0,
						200.0,
						100.0,
						22.0
					],
					"text": "hi"
				}
			},
			{
				"box": {
					"id": "sa",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						490.0,
						200.0,
						100.0,
						22.0
					],
					"text": "standalone"
				}
			},
			{
				"box": {
					"id": "td",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 3,
					"patching_rect": [
						640.0,
						200.0,
						100.0,
						22.0
					],
					"text": "live.thisdevice"
				}
			},
			{
				"box": {
					"id": "mf",
					"maxclass": "mira.frame",
					"numinlets": 0,
					"numoutlets": 0,
					"patching_rect": [
						790.0,
						200.0,
						100.0,
						22.0
					]
				}
			},
			{
				"box": {
					"id": "pc",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 1,
					"patching_rect": [
						940.0,
						200.0,
						100.0,
						22.0
					],
					"text": "pcontrol"
				}
			},
			{
				"box": {
					"id": "ls",
					"maxclass": "live.step",
					"numinlets": 1,
					"numoutlets": 5,
					"patching_rect": [
						1090.0,
						200.0,
						100.0,
						22.0
					]
				}
			},
			{
				"box": {
					"id": "la",
					"maxclass": "live.arrows",
					"numinlets": 1,
					"numoutlets": 1,
					"patching_rect": [
						1240.0,
						200.0,
						100.0,
						22.0
					]
				}
			},
			{
				"box": {
					"id": "bg",
					"maxclass": "newobj",
					"numinlets": 3,
					"numoutlets": 0,
					"patching_rect": [
						1390.0,
						200.0,
						100.0,
						22.0
					],
					"text": "bgcolor 10 20 30"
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
					"text": "print"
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
					"text": "poll 10"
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
					"text": "bang"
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
					"text": "open"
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
					"text": "load other.maxpat"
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
					"text": "bang"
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
					"text": "1"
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
					"text": "100"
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
					"text": "set 1 2 3"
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
					"text": "print serial"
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
					"text": "print hi"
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
					"text": "print device"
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
					"text": "print pcontrol"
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
					"text": "print step"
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
					"text": "print arrows"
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
						9
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"se",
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
						8
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"se2",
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
						7
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"hi",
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
						6
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"td",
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
						5
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"pc",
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
						4
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"pc",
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
						3
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"ls",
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
						2
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"la",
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
						1
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"bg",
						1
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
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"bg",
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
						"p1",
						0
					],
					"source": [
						"se",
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
						"hi",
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
						"td",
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
						"pc",
						0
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
						"ls",
						0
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
						"la",
						0
					]
				}
			}
		]
	}
}
