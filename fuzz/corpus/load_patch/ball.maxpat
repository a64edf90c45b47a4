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
					"patching_rect" : [20.0,20.0,324.0,22.0],
					"text" : "pushBall3D shell 0. 0. 0. 3. 4. -0.05 0.05"
				}
			},
			{
				"box" : {
					"id" : "obj-2",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [300.0,20.0,254.0,22.0],
					"text" : "pushField3D gravity 0. 0. -0.001"
				}
			},
			{
				"box" : {
					"id" : "obj-3",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [40.0,260.0,212.0,22.0],
					"text" : "body3D b1 1. 1.0 0. 0.6124"
				}
			},
			{
				"box" : {
					"id" : "obj-4",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [340.0,260.0,240.0,22.0],
					"text" : "body3D b2 1. 1.5774 0. -0.2041"
				}
			},
			{
				"box" : {
					"id" : "obj-5",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [640.0,260.0,247.0,22.0],
					"text" : "body3D b3 1. 0.7113 0.5 -0.2041"
				}
			},
			{
				"box" : {
					"id" : "obj-6",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [940.0,260.0,254.0,22.0],
					"text" : "body3D b4 1. 0.7113 -0.5 -0.2041"
				}
			},
			{
				"box" : {
					"id" : "obj-7",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [100.0,140.0,212.0,22.0],
					"text" : "spring3D s 1. 0.05 0.02 0."
				}
			},
			{
				"box" : {
					"id" : "obj-8",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [280.0,140.0,212.0,22.0],
					"text" : "spring3D s 1. 0.05 0.02 0."
				}
			},
			{
				"box" : {
					"id" : "obj-9",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [460.0,140.0,212.0,22.0],
					"text" : "spring3D s 1. 0.05 0.02 0."
				}
			},
			{
				"box" : {
					"id" : "obj-10",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [640.0,140.0,212.0,22.0],
					"text" : "spring3D s 1. 0.05 0.02 0."
				}
			},
			{
				"box" : {
					"id" : "obj-11",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [820.0,140.0,212.0,22.0],
					"text" : "spring3D s 1. 0.05 0.02 0."
				}
			},
			{
				"box" : {
					"id" : "obj-12",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1000.0,140.0,212.0,22.0],
					"text" : "spring3D s 1. 0.05 0.02 0."
				}
			}
		],
		"fileversion" : 1,
		"lines" : [
			{
				"patchline" : {
					"destination" : ["obj-3",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-3",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-1",0]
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
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-7",0],
					"source" : ["obj-3",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-7",1],
					"source" : ["obj-4",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-3",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",0],
					"source" : ["obj-7",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-8",0],
					"source" : ["obj-3",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-8",1],
					"source" : ["obj-5",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-3",0],
					"source" : ["obj-8",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-8",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-3",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",1],
					"source" : ["obj-6",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-3",0],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",0],
					"source" : ["obj-9",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-4",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",1],
					"source" : ["obj-5",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",0],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-10",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-4",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",1],
					"source" : ["obj-6",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",0],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",0],
					"source" : ["obj-11",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-5",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",1],
					"source" : ["obj-6",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",0],
					"source" : ["obj-12",1]
				}
			}
		],
		"rect" : [40.0,80.0,1200.0,800.0]
	}
}
