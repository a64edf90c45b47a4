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
			900.0,
			600.0
		],
		"boxes": [
			{
				"box": {
					"id": "lb",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 1,
					"outlettype": [
						"bang"
					],
					"patching_rect": [
						40.0,
						40.0,
						150.0,
						22.0
					],
					"text": "loadbang"
				}
			},
			{
				"box": {
					"id": "m",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						210.0,
						40.0,
						150.0,
						22.0
					],
					"text": "1 2"
				}
			},
			{
				"box": {
					"id": "ts",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						380.0,
						40.0,
						150.0,
						22.0
					],
					"text": "tosymbol"
				}
			},
			{
				"box": {
					"id": "fs",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						550.0,
						40.0,
						150.0,
						22.0
					],
					"text": "fromsymbol"
				}
			},
			{
				"box": {
					"id": "up",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						""
					],
					"patching_rect": [
						40.0,
						90.0,
						150.0,
						22.0
					],
					"text": "unpack"
				}
			},
			{
				"box": {
					"id": "x",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						210.0,
						90.0,
						150.0,
						22.0
					],
					"text": "print x"
				}
			},
			{
				"box": {
					"id": "y",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						380.0,
						90.0,
						150.0,
						22.0
					],
					"text": "print y"
				}
			}
		],
		"lines": [
			{
				"patchline": {
					"destination": [
						"m",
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
						"ts",
						0
					],
					"source": [
						"m",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"fs",
						0
					],
					"source": [
						"ts",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"up",
						0
					],
					"source": [
						"fs",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"x",
						0
					],
					"source": [
						"up",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"y",
						0
					],
					"source": [
						"up",
						1
					]
				}
			}
		]
	}
}
