{
	"patcher" : {
		"boxes" : [
			{
				"box" : {
					"id" : "obj-1",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [20.0,120.0,163.0,22.0],
					"text" : "link 0. 0.3 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-2",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,120.0,163.0,22.0],
					"text" : "link 0. 0.3 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-3",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [320.0,120.0,163.0,22.0],
					"text" : "link 0. 0.3 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-4",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [470.0,120.0,163.0,22.0],
					"text" : "link 0. 0.3 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-5",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [620.0,120.0,163.0,22.0],
					"text" : "link 0. 0.3 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-6",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [770.0,120.0,163.0,22.0],
					"text" : "link 0. 0.3 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-7",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [920.0,120.0,163.0,22.0],
					"text" : "link 0. 0.3 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-8",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1070.0,120.0,163.0,22.0],
					"text" : "link 0. 0.3 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-9",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1220.0,120.0,163.0,22.0],
					"text" : "link 0. 0.3 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-10",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,120.0,163.0,22.0],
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
					"patching_rect" : [1520.0,120.0,163.0,22.0],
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
					"patching_rect" : [1670.0,120.0,163.0,22.0],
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
					"patching_rect" : [1820.0,120.0,163.0,22.0],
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
					"patching_rect" : [95.0,240.0,121.0,22.0],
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
					"patching_rect" : [245.0,240.0,121.0,22.0],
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
					"patching_rect" : [395.0,240.0,121.0,22.0],
					"text" : "mass m3 1. 0."
				}
			},
			{
				"box" : {
					"id" : "obj-17",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [545.0,240.0,121.0,22.0],
					"text" : "mass m4 1. 0."
				}
			},
			{
				"box" : {
					"id" : "obj-18",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [695.0,240.0,121.0,22.0],
					"text" : "mass m5 1. 0."
				}
			},
			{
				"box" : {
					"id" : "obj-19",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [845.0,240.0,121.0,22.0],
					"text" : "mass m6 1. 0."
				}
			},
			{
				"box" : {
					"id" : "obj-20",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [995.0,240.0,121.0,22.0],
					"text" : "mass m7 1. 0."
				}
			},
			{
				"box" : {
					"id" : "obj-21",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1145.0,240.0,121.0,22.0],
					"text" : "mass m8 1. 0."
				}
			},
			{
				"box" : {
					"id" : "obj-22",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1295.0,240.0,121.0,22.0],
					"text" : "mass m9 1. 0."
				}
			},
			{
				"box" : {
					"id" : "obj-23",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1445.0,240.0,128.0,22.0],
					"text" : "mass m10 1. 0."
				}
			},
			{
				"box" : {
					"id" : "obj-24",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1595.0,240.0,128.0,22.0],
					"text" : "mass m11 1. 0."
				}
			},
			{
				"box" : {
					"id" : "obj-25",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1745.0,240.0,128.0,22.0],
					"text" : "mass m12 1. 0."
				}
			},
			{
				"box" : {
					"id" : "obj-26",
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
					"id" : "obj-27",
					"maxclass" : "message",
					"numinlets" : 2,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [20.0,60.0,1038.0,22.0],
					"text" : "; m1 dX 0.2; m2 dX 0.4; m3 dX 0.6; m4 dX 0.8; m5 dX 1.; m6 dX 0.875; m7 dX 0.75; m8 dX 0.625; m9 dX 0.5; m10 dX 0.375; m11 dX 0.25; m12 dX 0.125"
				}
			}
		],
		"fileversion" : 1,
		"lines" : [
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-1",1],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-2",0],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-1",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-2",1],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-3",0],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-2",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-3",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-3",1],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",0],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-3",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-4",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",1],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-4",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-5",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",1],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",0],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-5",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-6",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",1],
					"source" : ["obj-19",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-7",0],
					"source" : ["obj-19",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-6",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-7",1],
					"source" : ["obj-20",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-8",0],
					"source" : ["obj-20",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-7",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-8",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-8",1],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-8",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",1],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-9",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",1],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-10",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",1],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-11",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",1],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-12",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-13",0]
				}
			}
		],
		"rect" : [40.0,80.0,1200.0,800.0]
	}
}
