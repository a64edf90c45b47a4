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
					"text": "7 3"
				}
			},
			{
				"box": {
					"id": "pk",
					"maxclass": "newobj",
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
					"text": "pack s i"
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
						550.0,
						40.0,
						150.0,
						22.0
					],
					"text": "unpack s i"
				}
			},
			{
				"box": {
					"id": "sf",
					"maxclass": "newobj",
					"numinlets": 1,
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
					"text": "sprintf symout <%s>"
				}
			},
			{
				"box": {
					"id": "pn",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						210.0,
						90.0,
						150.0,
						22.0
					],
					"text": "print num"
				}
			},
			{
				"box": {
					"id": "ps",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						380.0,
						90.0,
						150.0,
						22.0
					],
					"text": "print sym"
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
						"pk",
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
						"up",
						0
					],
					"source": [
						"pk",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"pn",
						0
					],
					"source": [
						"up",
						1
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"sf",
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
						"ps",
						0
					],
					"source": [
						"sf",
						0
					]
				}
			}
		]
	}
}
