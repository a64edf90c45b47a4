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
					"id": "t",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 3,
					"outlettype": [
						"",
						"",
						""
					],
					"patching_rect": [
						210.0,
						40.0,
						150.0,
						22.0
					],
					"text": "t b b b"
				}
			},
			{
				"box": {
					"id": "add",
					"maxclass": "message",
					"numinlets": 2,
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
					"text": "4, 5, 6"
				}
			},
			{
				"box": {
					"id": "flag",
					"maxclass": "message",
					"numinlets": 2,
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
					"text": "0"
				}
			},
			{
				"box": {
					"id": "rm",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						40.0,
						90.0,
						150.0,
						22.0
					],
					"text": "5, bang"
				}
			},
			{
				"box": {
					"id": "bg",
					"maxclass": "newobj",
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						210.0,
						90.0,
						150.0,
						22.0
					],
					"text": "bag"
				}
			},
			{
				"box": {
					"id": "o",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						380.0,
						90.0,
						150.0,
						22.0
					],
					"text": "print out"
				}
			}
		],
		"lines": [
			{
				"patchline": {
					"destination": [
						"t",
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
						"add",
						0
					],
					"source": [
						"t",
						2
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"flag",
						0
					],
					"source": [
						"t",
						1
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"rm",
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
						"bg",
						0
					],
					"source": [
						"add",
						0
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
						"flag",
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
						"rm",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"o",
						0
					],
					"source": [
						"bg",
						0
					]
				}
			}
		]
	}
}
