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
					"id": "ob",
					"maxclass": "newobj",
					"numinlets": 2,
					"numoutlets": 2,
					"outlettype": [
						"",
						""
					],
					"patching_rect": [
						40.0,
						80.0,
						150.0,
						22.0
					],
					"text": "onebang 1"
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
						120.0,
						150.0,
						22.0
					],
					"text": "loadbang"
				}
			},
			{
				"box": {
					"id": "tp",
					"maxclass": "newobj",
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
					],
					"text": "thispatcher"
				}
			},
			{
				"box": {
					"id": "pt",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						300.0,
						80.0,
						150.0,
						22.0
					],
					"text": "print top"
				}
			},
			{
				"box": {
					"id": "lm",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 1,
					"outlettype": [
						""
					],
					"patching_rect": [
						500.0,
						40.0,
						150.0,
						22.0
					],
					"text": "loadmess hello"
				}
			},
			{
				"box": {
					"id": "pm",
					"maxclass": "newobj",
					"numinlets": 1,
					"numoutlets": 0,
					"patching_rect": [
						500.0,
						80.0,
						150.0,
						22.0
					],
					"text": "print mess"
				}
			},
			{
				"box": {
					"id": "sub",
					"maxclass": "newobj",
					"numinlets": 0,
					"numoutlets": 0,
					"patching_rect": [
						40.0,
						240.0,
						150.0,
						22.0
					],
					"text": "p inner",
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
									"id": "ilb",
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
									"id": "ip",
									"maxclass": "newobj",
									"numinlets": 1,
									"numoutlets": 0,
									"patching_rect": [
										40.0,
										80.0,
										150.0,
										22.0
									],
									"text": "print inner"
								}
							},
							{
								"box": {
									"id": "ib",
									"maxclass": "newobj",
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										""
									],
									"patching_rect": [
										240.0,
										40.0,
										150.0,
										22.0
									],
									"text": "t b b"
								}
							},
							{
								"box": {
									"id": "io",
									"maxclass": "newobj",
									"numinlets": 2,
									"numoutlets": 2,
									"outlettype": [
										"",
										""
									],
									"patching_rect": [
										240.0,
										80.0,
										150.0,
										22.0
									],
									"text": "onebang 1"
								}
							},
							{
								"box": {
									"id": "im",
									"maxclass": "message",
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									],
									"patching_rect": [
										240.0,
										120.0,
										150.0,
										22.0
									],
									"text": "loadbang"
								}
							},
							{
								"box": {
									"id": "itp",
									"maxclass": "newobj",
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										""
									],
									"patching_rect": [
										240.0,
										160.0,
										150.0,
										22.0
									],
									"text": "thispatcher"
								}
							}
						],
						"lines": [
							{
								"patchline": {
									"destination": [
										"ip",
										0
									],
									"source": [
										"ilb",
										0
									]
								}
							},
							{
								"patchline": {
									"destination": [
										"ib",
										0
									],
									"source": [
										"ilb",
										0
									]
								}
							},
							{
								"patchline": {
									"destination": [
										"io",
										0
									],
									"source": [
										"ib",
										0
									]
								}
							},
							{
								"patchline": {
									"destination": [
										"im",
										0
									],
									"source": [
										"io",
										0
									]
								}
							},
							{
								"patchline": {
									"destination": [
										"itp",
										0
									],
									"source": [
										"im",
										0
									]
								}
							}
						]
					}
				}
			}
		],
		"lines": [
			{
				"patchline": {
					"destination": [
						"ob",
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
						"pt",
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
						"m",
						0
					],
					"source": [
						"ob",
						0
					]
				}
			},
			{
				"patchline": {
					"destination": [
						"tp",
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
						"pm",
						0
					],
					"source": [
						"lm",
						0
					]
				}
			}
		]
	}
}
