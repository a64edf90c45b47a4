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
					"text": "size 10x20, none"
				}
			},
			{
				"box": {
					"id": "re",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 5,
					"outlettype": [
						"",
						"",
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
					"text": "regexp (\\\\d+)x(\\\\d+)"
				}
			},
			{
				"box": {
					"id": "g",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						550.0,
						40.0,
						150.0,
						22.0
					],
					"text": "print groups"
				}
			},
			{
				"box": {
					"id": "u",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						40.0,
						90.0,
						150.0,
						22.0
					],
					"text": "print unmatched"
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
						"re",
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
						"g",
						0
					],
					"source": [
						"re",
						1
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
						"re",
						3
					]
				}
			}
		]
	}
}
