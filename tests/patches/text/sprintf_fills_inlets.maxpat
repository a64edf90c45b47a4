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
					"numoutlets": 2,
					"outlettype": [
						"",
						""
					],
					"patching_rect": [
						210.0,
						40.0,
						150.0,
						22.0
					],
					"text": "t b b"
				}
			},
			{
				"box": {
					"id": "n",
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
					"text": "7"
				}
			},
			{
				"box": {
					"id": "s",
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
					"text": "symbol box"
				}
			},
			{
				"box": {
					"id": "sp",
					"maxclass": "newobj",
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
					"text": "sprintf %s has %ld items"
				}
			},
			{
				"box": {
					"id": "o",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						210.0,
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
						"n",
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
						"s",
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
						"sp",
						1
					],
					"source": [
						"n",
						0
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
						"s",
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
						"sp",
						0
					]
				}
			}
		]
	}
}
