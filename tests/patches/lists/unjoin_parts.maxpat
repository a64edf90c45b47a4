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
					"text": "1 2 3 4 5"
				}
			},
			{
				"box": {
					"id": "u",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 3,
					"outlettype": [
						"",
						"",
						""
					],
					"patching_rect": [
						380.0,
						40.0,
						150.0,
						22.0
					],
					"text": "unjoin 2"
				}
			},
			{
				"box": {
					"id": "a",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						550.0,
						40.0,
						150.0,
						22.0
					],
					"text": "print a"
				}
			},
			{
				"box": {
					"id": "b",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						40.0,
						90.0,
						150.0,
						22.0
					],
					"text": "print b"
				}
			},
			{
				"box": {
					"id": "r",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						210.0,
						90.0,
						150.0,
						22.0
					],
					"text": "print rest"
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
						"u",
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
						"a",
						0
					],
					"source": [
						"u",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"b",
						0
					],
					"source": [
						"u",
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
						"u",
						2
					]
				}
			}
		]
	}
}
