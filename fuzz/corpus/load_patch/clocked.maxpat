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
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [20.0,60.0,79.0,22.0],
					"text" : "t b b b"
				}
			},
			{
				"box" : {
					"id" : "obj-3",
					"maxclass" : "message",
					"numinlets" : 2,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [400.0,110.0,254.0,22.0],
					"text" : "; m1 dX 0.5; m2 dX 1.; m3 dX 0.5"
				}
			},
			{
				"box" : {
					"id" : "obj-4",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [220.0,110.0,100.0,22.0],
					"text" : "delay 2000"
				}
			},
			{
				"box" : {
					"id" : "obj-5",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [20.0,110.0,86.0,22.0],
					"text" : "metro 10"
				}
			},
			{
				"box" : {
					"id" : "obj-6",
					"maxclass" : "message",
					"numinlets" : 2,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [220.0,160.0,107.0,22.0],
					"text" : "; m2 dX -1."
				}
			},
			{
				"box" : {
					"id" : "obj-7",
					"maxclass" : "message",
					"numinlets" : 2,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [400.0,160.0,114.0,22.0],
					"text" : "second pluck"
				}
			},
			{
				"box" : {
					"id" : "obj-8",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 0,
					"outlettype" : [],
					"patching_rect" : [400.0,200.0,121.0,22.0],
					"text" : "print clocked"
				}
			},
			{
				"box" : {
					"id" : "obj-9",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [20.0,160.0,65.0,22.0],
					"text" : "t b b"
				}
			},
			{
				"box" : {
					"id" : "obj-10",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [20.0,240.0,163.0,22.0],
					"text" : "link 0. 0.3 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-11",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,240.0,163.0,22.0],
					"text" : "link 0. 0.3 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-12",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [320.0,240.0,163.0,22.0],
					"text" : "link 0. 0.3 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-13",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [470.0,240.0,163.0,22.0],
					"text" : "link 0. 0.3 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-14",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [95.0,320.0,121.0,22.0],
					"text" : "mass m1 1. 0."
				}
			},
			{
				"box" : {
					"id" : "obj-15",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [245.0,320.0,121.0,22.0],
					"text" : "mass m2 1. 0."
				}
			},
			{
				"box" : {
					"id" : "obj-16",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [395.0,320.0,121.0,22.0],
					"text" : "mass m3 1. 0."
				}
			}
		],
		"fileversion" : 1,
		"lines" : [
			{
				"patchline" : {
					"destination" : ["obj-2",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-3",0],
					"source" : ["obj-2",2]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",0],
					"source" : ["obj-2",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",0],
					"source" : ["obj-4",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-7",0],
					"source" : ["obj-4",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-8",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-5",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-9",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-9",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-9",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-9",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",1],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-10",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",1],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-11",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",1],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-12",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-13",0]
				}
			}
		],
		"rect" : [40.0,80.0,1200.0,800.0]
	}
}
