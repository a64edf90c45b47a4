{
	"patcher" : {
		"boxes" : [
			{
				"box" : {
					"id" : "obj-1",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [20.0,20.0,86.0,22.0],
					"text" : "loadbang"
				}
			},
			{
				"box" : {
					"id" : "obj-2",
					"maxclass" : "message",
					"numinlets" : 2,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [20.0,60.0,135.0,22.0],
					"text" : "force2D 0.04 0."
				}
			},
			{
				"box" : {
					"id" : "obj-3",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [20.0,120.0,156.0,22.0],
					"text" : "body2D m 1. -5. 0."
				}
			},
			{
				"box" : {
					"id" : "obj-4",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [20.0,220.0,205.0,22.0],
					"text" : "probeBox2D -3. -1. -1. 1."
				}
			},
			{
				"box" : {
					"id" : "obj-5",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [220.0,220.0,191.0,22.0],
					"text" : "probeRing2D 2. 0. 0. 1."
				}
			},
			{
				"box" : {
					"id" : "obj-6",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [420.0,220.0,226.0,22.0],
					"text" : "probeWall2D 0. -5. 0. 5. 0.5"
				}
			}
		],
		"fileversion" : 1,
		"lines" : [
			{
				"patchline" : {
					"destination" : ["obj-1",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-2",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-3",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-3",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",0],
					"source" : ["obj-4",0]
				}
			}
		],
		"rect" : [40.0,80.0,1200.0,800.0]
	}
}
