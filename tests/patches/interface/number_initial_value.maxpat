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
		"classnamespace": "box",
		"rect": [
			100.0,
			100.0,
			640.0,
			480.0
		],
		"gridsize": [
			15.0,
			15.0
		],
		"boxes": [
			{
				"box": {
					"id": "obj-1",
					"maxclass": "number",
					"maximum": 10,
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						"bang"
					],
					"parameter_enable": 1,
					"patching_rect": [
						50.0,
						40.0,
						52.0,
						22.0
					],
					"saved_attribute_attributes": {
						"valueof": {
							"parameter_initial": [
								12
							],
							"parameter_initial_enable": 1,
							"parameter_longname": "number",
							"parameter_shortname": "number",
							"parameter_type": 1
						}
					},
					"varname": "number"
				}
			},
			{
				"box": {
					"id": "obj-2",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						50.0,
						80.0,
						59.0,
						22.0
					],
					"text": "print n"
				}
			}
		],
		"lines": [
			{
				"patchline": {
					"destination": [
						"obj-2",
						0
					],
					"source": [
						"obj-1",
						0
					]
				}
			}
		],
		"dependency_cache": [],
		"autosave": 0
	}
}
