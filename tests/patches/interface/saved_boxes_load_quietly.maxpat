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
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 1,
					"outlettype": [
						"bang"
					],
					"patching_rect": [
						50.0,
						40.0,
						66.0,
						22.0
					],
					"text": "loadbang"
				}
			},
			{
				"box": {
					"id": "obj-2",
					"knobcolor": [
						0.0,
						0.0,
						0.0,
						1.0
					],
					"maxclass": "slider",
					"numinlets": 1,
					"numoutlets": 1,
					"orientation": 2,
					"outlettype": [
						""
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						80.0,
						52.0,
						22.0
					],
					"size": 200.0
				}
			},
			{
				"box": {
					"degrees": 270,
					"floatoutput": 1,
					"id": "obj-3",
					"maxclass": "dial",
					"numinlets": 1,
					"numoutlets": 1,
					"outlettype": [
						"float"
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						120.0,
						50.0,
						22.0
					],
					"size": 1.0,
					"thickness": 50.0
				}
			},
			{
				"box": {
					"id": "obj-4",
					"maxclass": "kslider",
					"mode": 1,
					"numinlets": 2,
					"numoutlets": 2,
					"offset": 48,
					"outlettype": [
						"int",
						"int"
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						160.0,
						59.0,
						22.0
					],
					"presentation_rect": [
						0.0,
						0.0,
						336.0,
						53.0
					],
					"range": 36
				}
			},
			{
				"box": {
					"candicane2": [
						0.145,
						0.203,
						0.356,
						1.0
					],
					"id": "obj-5",
					"maxclass": "multislider",
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						""
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						200.0,
						87.0,
						22.0
					],
					"setminmax": [
						0.0,
						127.0
					],
					"setstyle": 1,
					"settype": 0,
					"size": 8,
					"slidercolor": [
						0.2,
						0.2,
						0.2,
						1.0
					]
				}
			},
			{
				"box": {
					"arrow": 1,
					"autopopulate": 0,
					"depth": 1,
					"fontname": "Arial",
					"fontsize": 12.0,
					"id": "obj-6",
					"items": [
						"sine",
						",",
						"square",
						",",
						"saw",
						"tooth"
					],
					"maxclass": "umenu",
					"numinlets": 1,
					"numoutlets": 3,
					"outlettype": [
						"int",
						"",
						""
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						240.0,
						50.0,
						22.0
					],
					"prefix": "",
					"types": []
				}
			},
			{
				"box": {
					"disabled": [
						0,
						0,
						0
					],
					"flagmode": 0,
					"id": "obj-7",
					"itemtype": 0,
					"maxclass": "radiogroup",
					"numinlets": 1,
					"numoutlets": 1,
					"offset": 16,
					"outlettype": [
						""
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						280.0,
						80.0,
						22.0
					],
					"size": 3,
					"value": 1
				}
			},
			{
				"box": {
					"bgoncolor": [
						0.5,
						0.5,
						0.5,
						1.0
					],
					"id": "obj-8",
					"maxclass": "textbutton",
					"mode": 1,
					"numinlets": 1,
					"numoutlets": 3,
					"outlettype": [
						"",
						"",
						"int"
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						320.0,
						50.0,
						22.0
					],
					"text": "Start",
					"texton": "Stop"
				}
			},
			{
				"box": {
					"handoff": "",
					"id": "obj-9",
					"maxclass": "ubutton",
					"numinlets": 1,
					"numoutlets": 4,
					"outlettype": [
						"bang",
						"bang",
						"",
						"int"
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						360.0,
						59.0,
						22.0
					]
				}
			},
			{
				"box": {
					"id": "obj-10",
					"maxclass": "led",
					"numinlets": 1,
					"numoutlets": 1,
					"oncolor": [
						1.0,
						0.0,
						0.0,
						1.0
					],
					"outlettype": [
						"int"
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						400.0,
						50.0,
						22.0
					]
				}
			},
			{
				"box": {
					"bkgndpict": "",
					"cellpict": "",
					"columns": 4,
					"id": "obj-11",
					"maxclass": "matrixctrl",
					"numinlets": 2,
					"numoutlets": 2,
					"outlettype": [
						"list",
						"list"
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						440.0,
						80.0,
						22.0
					],
					"rows": 2
				}
			},
			{
				"box": {
					"addpoints": [
						0.0,
						0.0,
						0,
						500.0,
						1.0,
						0,
						1000.0,
						0.0,
						0
					],
					"classic_curve": 0,
					"domain": 1000.0,
					"id": "obj-12",
					"maxclass": "function",
					"mode": 0,
					"numinlets": 1,
					"numoutlets": 4,
					"outlettype": [
						"float",
						"",
						"",
						"bang"
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						480.0,
						66.0,
						22.0
					],
					"range": [
						0.0,
						1.0
					]
				}
			},
			{
				"box": {
					"id": "obj-13",
					"int": 1,
					"maxclass": "gswitch",
					"numinlets": 3,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						520.0,
						59.0,
						22.0
					]
				}
			},
			{
				"box": {
					"id": "obj-14",
					"int": 1,
					"maxclass": "gswitch2",
					"numinlets": 2,
					"numoutlets": 2,
					"outlettype": [
						"",
						""
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						560.0,
						66.0,
						22.0
					]
				}
			},
			{
				"box": {
					"id": "obj-15",
					"maxclass": "live.dial",
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						"float"
					],
					"parameter_enable": 1,
					"patching_rect": [
						50.0,
						600.0,
						73.0,
						22.0
					],
					"saved_attribute_attributes": {
						"activedialcolor": {
							"expression": ""
						},
						"valueof": {
							"parameter_initial": [
								0.25
							],
							"parameter_initial_enable": 1,
							"parameter_longname": "cutoff",
							"parameter_mmax": 1.0,
							"parameter_shortname": "cutoff",
							"parameter_type": 0,
							"parameter_unitstyle": 1,
							"parameter_exponent": 2.0,
							"parameter_steps": 0
						}
					},
					"varname": "cutoff"
				}
			},
			{
				"box": {
					"id": "obj-16",
					"maxclass": "live.toggle",
					"numinlets": 1,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"parameter_enable": 1,
					"patching_rect": [
						50.0,
						640.0,
						87.0,
						22.0
					],
					"saved_attribute_attributes": {
						"valueof": {
							"parameter_enum": [
								"off",
								"on"
							],
							"parameter_longname": "on",
							"parameter_mmax": 1,
							"parameter_shortname": "on",
							"parameter_type": 2
						}
					},
					"varname": "on"
				}
			},
			{
				"box": {
					"id": "obj-17",
					"maxclass": "live.text",
					"mode": 0,
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						""
					],
					"parameter_enable": 1,
					"patching_rect": [
						50.0,
						680.0,
						50.0,
						22.0
					],
					"saved_attribute_attributes": {
						"valueof": {
							"parameter_enum": [
								"val1",
								"val2"
							],
							"parameter_longname": "go",
							"parameter_mmax": 1,
							"parameter_shortname": "go",
							"parameter_type": 2
						}
					},
					"text": "go",
					"texton": "go",
					"varname": "go"
				}
			},
			{
				"box": {
					"id": "obj-18",
					"maxclass": "live.menu",
					"numinlets": 1,
					"numoutlets": 3,
					"outlettype": [
						"",
						"",
						"float"
					],
					"parameter_enable": 1,
					"patching_rect": [
						50.0,
						720.0,
						73.0,
						22.0
					],
					"pictures": [],
					"saved_attribute_attributes": {
						"valueof": {
							"parameter_enum": [
								"sine",
								"square"
							],
							"parameter_longname": "shape",
							"parameter_mmax": 1,
							"parameter_shortname": "shape",
							"parameter_type": 2
						}
					},
					"usepicture": 0,
					"varname": "shape"
				}
			},
			{
				"box": {
					"cantchange": 1,
					"format": 6,
					"htricolor": [
						0.87,
						0.82,
						0.24,
						1.0
					],
					"id": "obj-19",
					"maxclass": "number",
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						"bang"
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						760.0,
						52.0,
						22.0
					],
					"triscale": 0.9
				}
			},
			{
				"box": {
					"format": 6,
					"id": "obj-20",
					"maxclass": "flonum",
					"numdecimalplaces": 3,
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						"bang"
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						800.0,
						52.0,
						22.0
					]
				}
			},
			{
				"box": {
					"checkedcolor": [
						1.0,
						0.0,
						0.0,
						1.0
					],
					"id": "obj-21",
					"maxclass": "toggle",
					"numinlets": 1,
					"numoutlets": 1,
					"outlettype": [
						"int"
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						840.0,
						52.0,
						22.0
					]
				}
			},
			{
				"box": {
					"blinkcolor": [
						1.0,
						0.0,
						0.0,
						1.0
					],
					"id": "obj-22",
					"maxclass": "button",
					"numinlets": 1,
					"numoutlets": 1,
					"outlettype": [
						"bang"
					],
					"outlinecolor": [
						0.0,
						0.0,
						0.0,
						1.0
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						880.0,
						52.0,
						22.0
					]
				}
			},
			{
				"box": {
					"clefs": [
						0
					],
					"id": "obj-23",
					"maxclass": "nslider",
					"numinlets": 2,
					"numoutlets": 2,
					"outlettype": [
						"int",
						"int"
					],
					"parameter_enable": 0,
					"patching_rect": [
						50.0,
						920.0,
						59.0,
						22.0
					],
					"staffs": [
						0
					]
				}
			},
			{
				"box": {
					"bubblesize": 8,
					"id": "obj-24",
					"maxclass": "preset",
					"numinlets": 1,
					"numoutlets": 4,
					"outlettype": [
						"preset",
						"int",
						"preset",
						"int"
					],
					"patching_rect": [
						50.0,
						960.0,
						52.0,
						22.0
					],
					"preset_data": [
						{
							"number": 1,
							"data": [
								5,
								"obj-21",
								"toggle",
								"int",
								1
							]
						}
					]
				}
			},
			{
				"box": {
					"id": "obj-25",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 4,
					"outlettype": [
						"",
						"",
						"",
						""
					],
					"patching_rect": [
						50.0,
						1000.0,
						73.0,
						22.0
					],
					"restore": {
						"cutoff": [
							0.5
						]
					},
					"text": "autopattr"
				}
			},
			{
				"box": {
					"id": "obj-26",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						""
					],
					"patching_rect": [
						50.0,
						1040.0,
						150.0,
						22.0
					],
					"saved_object_attributes": {
						"client_rect": [
							4,
							44,
							358,
							172
						],
						"parameter_enable": 0,
						"parameter_mappable": 0,
						"storage_rect": [
							200,
							200,
							800,
							500
						]
					},
					"text": "pattrstorage presets"
				}
			},
			{
				"box": {
					"id": "obj-27",
					"items": [
						"a",
						",",
						"b"
					],
					"maxclass": "ubumenu",
					"numinlets": 1,
					"numoutlets": 3,
					"outlettype": [
						"int",
						"",
						""
					],
					"patching_rect": [
						50.0,
						1080.0,
						59.0,
						22.0
					]
				}
			},
			{
				"box": {
					"id": "obj-28",
					"maxclass": "live.numbox",
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						"float"
					],
					"parameter_enable": 1,
					"patching_rect": [
						50.0,
						1120.0,
						87.0,
						22.0
					],
					"saved_attribute_attributes": {
						"valueof": {
							"parameter_longname": "amount",
							"parameter_mmax": 100.0,
							"parameter_shortname": "amount",
							"parameter_type": 0,
							"parameter_unitstyle": 5
						}
					},
					"varname": "amount"
				}
			},
			{
				"box": {
					"id": "obj-29",
					"maxclass": "live.slider",
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						"float"
					],
					"parameter_enable": 1,
					"patching_rect": [
						50.0,
						1160.0,
						87.0,
						22.0
					],
					"saved_attribute_attributes": {
						"valueof": {
							"parameter_longname": "level",
							"parameter_mmax": 6.0,
							"parameter_mmin": -70.0,
							"parameter_shortname": "level",
							"parameter_type": 0,
							"parameter_unitstyle": 4,
							"parameter_initial_enable": 1,
							"parameter_initial": [
								0.0
							]
						}
					},
					"varname": "level"
				}
			},
			{
				"box": {
					"id": "obj-30",
					"maxclass": "live.button",
					"numinlets": 1,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"parameter_enable": 1,
					"patching_rect": [
						50.0,
						1200.0,
						87.0,
						22.0
					],
					"saved_attribute_attributes": {
						"valueof": {
							"parameter_enum": [
								"off",
								"on"
							],
							"parameter_longname": "hit",
							"parameter_mmax": 1,
							"parameter_shortname": "hit",
							"parameter_type": 2
						}
					},
					"varname": "hit"
				}
			},
			{
				"box": {
					"id": "obj-31",
					"maxclass": "live.tab",
					"num_lines_patching": 1,
					"num_lines_presentation": 0,
					"numinlets": 1,
					"numoutlets": 3,
					"outlettype": [
						"",
						"",
						"float"
					],
					"parameter_enable": 1,
					"patching_rect": [
						50.0,
						1240.0,
						66.0,
						22.0
					],
					"saved_attribute_attributes": {
						"valueof": {
							"parameter_enum": [
								"one",
								"two",
								"three"
							],
							"parameter_longname": "mode",
							"parameter_mmax": 2,
							"parameter_shortname": "mode",
							"parameter_type": 2,
							"parameter_unitstyle": 9
						}
					},
					"varname": "mode"
				}
			},
			{
				"box": {
					"id": "obj-32",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						50.0,
						1280.0,
						80.0,
						22.0
					],
					"text": "print dial"
				}
			},
			{
				"box": {
					"id": "obj-33",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						150.0,
						1320.0,
						94.0,
						22.0
					],
					"text": "print slider"
				}
			}
		],
		"lines": [
			{
				"patchline": {
					"destination": [
						"obj-22",
						0
					],
					"source": [
						"obj-1",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"obj-2",
						0
					],
					"source": [
						"obj-22",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"obj-3",
						0
					],
					"source": [
						"obj-22",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"obj-32",
						0
					],
					"source": [
						"obj-3",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"obj-33",
						0
					],
					"source": [
						"obj-2",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"obj-32",
						0
					],
					"source": [
						"obj-15",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"obj-33",
						0
					],
					"source": [
						"obj-29",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"obj-10",
						0
					],
					"source": [
						"obj-9",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"obj-13",
						0
					],
					"source": [
						"obj-21",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"obj-14",
						1
					],
					"source": [
						"obj-13",
						0
					]
				}
			}
		],
		"dependency_cache": [],
		"autosave": 0
	}
}
