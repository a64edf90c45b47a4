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
						""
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
						40.0,
						80.0,
						150.0,
						22.0
					],
					"text": "5"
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
						40.0,
						120.0,
						150.0,
						22.0
					],
					"text": "pak 0 0"
				}
			},
			{
				"box": {
					"id": "ms",
					"maxclass": "multislider",
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						""
					],
					"patching_rect": [
						40.0,
						160.0,
						150.0,
						22.0
					]
				}
			},
			{
				"box": {
					"id": "pre",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						40.0,
						260.0,
						150.0,
						22.0
					],
					"text": "prepend set"
				}
			},
			{
				"box": {
					"id": "p",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						240.0,
						200.0,
						150.0,
						22.0
					],
					"text": "print out"
				}
			},
			{
				"box": {
					"id": "j",
					"maxclass": "newobj",
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						400.0,
						120.0,
						150.0,
						22.0
					],
					"text": "join 2"
				}
			},
			{
				"box": {
					"id": "jm",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						400.0,
						80.0,
						150.0,
						22.0
					],
					"text": "set a b, bang"
				}
			},
			{
				"box": {
					"id": "jp",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						400.0,
						200.0,
						150.0,
						22.0
					],
					"text": "print join"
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
						"ms",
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
						"p",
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
						"pre",
						0
					],
					"source": [
						"ms",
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
						"pre",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"jm",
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
						"j",
						1
					],
					"source": [
						"jm",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"j",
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
						"jp",
						0
					],
					"source": [
						"j",
						0
					]
				}
			}
		]
	}
}
