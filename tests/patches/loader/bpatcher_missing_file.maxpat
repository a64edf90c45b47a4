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
					"args": [
						5
					],
					"bgmode": 0,
					"border": 0,
					"clickthrough": 0,
					"enablehscroll": 0,
					"enablevscroll": 0,
					"id": "obj-1",
					"lockeddragscroll": 0,
					"maxclass": "bpatcher",
					"name": "nowhere.maxpat",
					"numinlets": 1,
					"numoutlets": 1,
					"offset": [
						0.0,
						0.0
					],
					"patching_rect": [
						50.0,
						130.0,
						128.0,
						64.0
					],
					"presentation": 1,
					"presentation_rect": [
						0.0,
						0.0,
						128.0,
						64.0
					],
					"viewvisibility": 1
				}
			}
		],
		"lines": []
	}
}
