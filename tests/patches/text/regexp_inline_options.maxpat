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
					"patching_rect": [
						40,
						40,
						150.0,
						22.0
					],
					"text": "loadbang",
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "m",
					"maxclass": "message",
					"numinlets": 2,
					"numoutlets": 1,
					"patching_rect": [
						210,
						40,
						150.0,
						22.0
					],
					"text": "kick.WAV, kick.mp3, snare.Aiff",
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "re",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 5,
					"patching_rect": [
						380,
						40,
						150.0,
						22.0
					],
					"text": "regexp .+\\\\.(?i:aiff?|wave?)$ @tosymbol 2",
					"outlettype": [
						"",
						"",
						"",
						"",
						""
					]
				}
			},
			{
				"box": {
					"id": "y",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						550,
						40,
						150.0,
						22.0
					],
					"text": "print sound"
				}
			},
			{
				"box": {
					"id": "n",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						40,
						90,
						150.0,
						22.0
					],
					"text": "print other"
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
						"y",
						0
					],
					"source": [
						"re",
						2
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
						"re",
						3
					]
				}
			}
		]
	}
}