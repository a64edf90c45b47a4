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
					"patching_rect" : [20.0,20.0,233.0,22.0],
					"text" : "pushField2D gravity 0. -0.002"
				}
			},
			{
				"box" : {
					"id" : "obj-2",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [220.0,20.0,394.0,22.0],
					"text" : "pushWall2D floor -1000. 0. 1000. 0. 2. 0. 0. 0.2 0.1"
				}
			},
			{
				"box" : {
					"id" : "obj-3",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [40.0,740.0,310.0,22.0],
					"text" : "body2D p0_0 1. 0. 1. 0. 0. 1. 1. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-4",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [300.0,740.0,464.0,22.0],
					"text" : "body2D p1_0 1. 1. 1. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-5",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [560.0,740.0,464.0,22.0],
					"text" : "body2D p2_0 1. 2. 1. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-6",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [820.0,740.0,464.0,22.0],
					"text" : "body2D p3_0 1. 3. 1. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-7",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1080.0,740.0,464.0,22.0],
					"text" : "body2D p4_0 1. 4. 1. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-8",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1340.0,740.0,310.0,22.0],
					"text" : "body2D p5_0 1. 5. 1. 5. 5. 1. 1. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-9",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [40.0,580.0,478.0,22.0],
					"text" : "body2D p0_1 1. 0.05 2. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-10",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [300.0,580.0,478.0,22.0],
					"text" : "body2D p1_1 1. 1.05 2. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-11",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [560.0,580.0,478.0,22.0],
					"text" : "body2D p2_1 1. 2.05 2. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-12",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [820.0,580.0,478.0,22.0],
					"text" : "body2D p3_1 1. 3.05 2. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-13",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1080.0,580.0,478.0,22.0],
					"text" : "body2D p4_1 1. 4.05 2. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-14",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1340.0,580.0,478.0,22.0],
					"text" : "body2D p5_1 1. 5.05 2. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-15",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [40.0,420.0,471.0,22.0],
					"text" : "body2D p0_2 1. 0.1 3. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-16",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [300.0,420.0,471.0,22.0],
					"text" : "body2D p1_2 1. 1.1 3. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-17",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [560.0,420.0,471.0,22.0],
					"text" : "body2D p2_2 1. 2.1 3. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-18",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [820.0,420.0,471.0,22.0],
					"text" : "body2D p3_2 1. 3.1 3. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-19",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1080.0,420.0,471.0,22.0],
					"text" : "body2D p4_2 1. 4.1 3. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-20",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1340.0,420.0,471.0,22.0],
					"text" : "body2D p5_2 1. 5.1 3. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-21",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [40.0,260.0,583.0,22.0],
					"text" : "body2D p0_3 1. 0.15000000000000002 4. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-22",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [300.0,260.0,478.0,22.0],
					"text" : "body2D p1_3 1. 1.15 4. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-23",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [560.0,260.0,478.0,22.0],
					"text" : "body2D p2_3 1. 2.15 4. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-24",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [820.0,260.0,478.0,22.0],
					"text" : "body2D p3_3 1. 3.15 4. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-25",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1080.0,260.0,478.0,22.0],
					"text" : "body2D p4_3 1. 4.15 4. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-26",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1340.0,260.0,478.0,22.0],
					"text" : "body2D p5_3 1. 5.15 4. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-27",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [40.0,100.0,471.0,22.0],
					"text" : "body2D p0_4 1. 0.2 5. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-28",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [300.0,100.0,471.0,22.0],
					"text" : "body2D p1_4 1. 1.2 5. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-29",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [560.0,100.0,471.0,22.0],
					"text" : "body2D p2_4 1. 2.2 5. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-30",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [820.0,100.0,471.0,22.0],
					"text" : "body2D p3_4 1. 3.2 5. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-31",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1080.0,100.0,471.0,22.0],
					"text" : "body2D p4_4 1. 4.2 5. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-32",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1340.0,100.0,471.0,22.0],
					"text" : "body2D p5_4 1. 5.2 5. -100000. 100000. -100000. 100000. 0. 0.01"
				}
			},
			{
				"box" : {
					"id" : "obj-33",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-34",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [40.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-35",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,680.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-36",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,640.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-37",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [430.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-38",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [300.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-39",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [430.0,680.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-40",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [430.0,640.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-41",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [690.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-42",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [560.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-43",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [690.0,680.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-44",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [690.0,640.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-45",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [950.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-46",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [820.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-47",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [950.0,680.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-48",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [950.0,640.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-49",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1210.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-50",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1080.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-51",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1210.0,680.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-52",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1210.0,640.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-53",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1340.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-54",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-55",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [40.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-56",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,520.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-57",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,480.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-58",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [430.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-59",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [300.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-60",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [430.0,520.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-61",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [430.0,480.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-62",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [690.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-63",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [560.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-64",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [690.0,520.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-65",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [690.0,480.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-66",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [950.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-67",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [820.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-68",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [950.0,520.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-69",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [950.0,480.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-70",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1210.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-71",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1080.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-72",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1210.0,520.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-73",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1210.0,480.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-74",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1340.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-75",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-76",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [40.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-77",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,360.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-78",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,320.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-79",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [430.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-80",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [300.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-81",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [430.0,360.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-82",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [430.0,320.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-83",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [690.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-84",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [560.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-85",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [690.0,360.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-86",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [690.0,320.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-87",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [950.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-88",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [820.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-89",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [950.0,360.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-90",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [950.0,320.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-91",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1210.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-92",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1080.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-93",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1210.0,360.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-94",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1210.0,320.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-95",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1340.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-96",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-97",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [40.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-98",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,200.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-99",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,160.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-100",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [430.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-101",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [300.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-102",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [430.0,200.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-103",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [430.0,160.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-104",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [690.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-105",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [560.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-106",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [690.0,200.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-107",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [690.0,160.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-108",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [950.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-109",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [820.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-110",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [950.0,200.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-111",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [950.0,160.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-112",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1210.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-113",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1080.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-114",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1210.0,200.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-115",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1210.0,160.0,331.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.002 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-116",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1340.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-117",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [170.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-118",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [430.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-119",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [690.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-120",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [950.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-121",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1210.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.1 0.05 0."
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
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-7",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-8",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-8",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-1",0]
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
					"destination" : ["obj-15",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-31",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-31",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-32",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-32",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-33",0],
					"source" : ["obj-3",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-33",1],
					"source" : ["obj-4",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-3",0],
					"source" : ["obj-33",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",0],
					"source" : ["obj-33",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-34",0],
					"source" : ["obj-3",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-34",1],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-3",0],
					"source" : ["obj-34",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-34",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-35",0],
					"source" : ["obj-3",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-35",1],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-3",0],
					"source" : ["obj-35",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-35",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-36",0],
					"source" : ["obj-4",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-36",1],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",0],
					"source" : ["obj-36",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-36",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-37",0],
					"source" : ["obj-4",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-37",1],
					"source" : ["obj-5",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",0],
					"source" : ["obj-37",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-37",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-38",0],
					"source" : ["obj-4",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-38",1],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",0],
					"source" : ["obj-38",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-38",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-39",0],
					"source" : ["obj-4",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-39",1],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",0],
					"source" : ["obj-39",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-39",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-40",0],
					"source" : ["obj-5",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-40",1],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-40",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-40",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-41",0],
					"source" : ["obj-5",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-41",1],
					"source" : ["obj-6",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-41",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",0],
					"source" : ["obj-41",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-42",0],
					"source" : ["obj-5",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-42",1],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-42",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-42",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-43",0],
					"source" : ["obj-5",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-43",1],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-43",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-43",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-44",0],
					"source" : ["obj-6",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-44",1],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",0],
					"source" : ["obj-44",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-44",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-45",0],
					"source" : ["obj-6",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-45",1],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",0],
					"source" : ["obj-45",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-7",0],
					"source" : ["obj-45",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-46",0],
					"source" : ["obj-6",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-46",1],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",0],
					"source" : ["obj-46",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-46",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-47",0],
					"source" : ["obj-6",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-47",1],
					"source" : ["obj-13",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",0],
					"source" : ["obj-47",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-47",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-48",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-48",1],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-7",0],
					"source" : ["obj-48",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-48",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-49",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-49",1],
					"source" : ["obj-8",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-7",0],
					"source" : ["obj-49",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-8",0],
					"source" : ["obj-49",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-50",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-50",1],
					"source" : ["obj-13",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-7",0],
					"source" : ["obj-50",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-50",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-51",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-51",1],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-7",0],
					"source" : ["obj-51",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-51",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-52",0],
					"source" : ["obj-8",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-52",1],
					"source" : ["obj-13",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-8",0],
					"source" : ["obj-52",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-52",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-53",0],
					"source" : ["obj-8",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-53",1],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-8",0],
					"source" : ["obj-53",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-53",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-54",0],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-54",1],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-54",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-54",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-55",0],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-55",1],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-55",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-55",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-56",0],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-56",1],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-56",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-56",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-57",0],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-57",1],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-57",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-57",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-58",0],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-58",1],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-58",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-58",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-59",0],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-59",1],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-59",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-59",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-60",0],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-60",1],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-60",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-60",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-61",0],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-61",1],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-61",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-61",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-62",0],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-62",1],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-62",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-62",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-63",0],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-63",1],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-63",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-63",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-64",0],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-64",1],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-64",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-64",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-65",0],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-65",1],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-65",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-65",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-66",0],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-66",1],
					"source" : ["obj-13",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-66",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-66",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-67",0],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-67",1],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-67",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-67",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-68",0],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-68",1],
					"source" : ["obj-19",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-68",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-68",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-69",0],
					"source" : ["obj-13",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-69",1],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-69",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-69",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-70",0],
					"source" : ["obj-13",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-70",1],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-70",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-70",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-71",0],
					"source" : ["obj-13",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-71",1],
					"source" : ["obj-19",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-71",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-71",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-72",0],
					"source" : ["obj-13",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-72",1],
					"source" : ["obj-20",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-72",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-72",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-73",0],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-73",1],
					"source" : ["obj-19",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-73",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-73",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-74",0],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-74",1],
					"source" : ["obj-20",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-74",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-74",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-75",0],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-75",1],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-75",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-75",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-76",0],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-76",1],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-76",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-76",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-77",0],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-77",1],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-77",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-77",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-78",0],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-78",1],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-78",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-78",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-79",0],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-79",1],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-79",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-79",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-80",0],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-80",1],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-80",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-80",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-81",0],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-81",1],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-81",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-81",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-82",0],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-82",1],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-82",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-82",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-83",0],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-83",1],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-83",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-83",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-84",0],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-84",1],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-84",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-84",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-85",0],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-85",1],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-85",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-85",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-86",0],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-86",1],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-86",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-86",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-87",0],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-87",1],
					"source" : ["obj-19",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-87",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-87",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-88",0],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-88",1],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-88",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-88",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-89",0],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-89",1],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-89",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-89",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-90",0],
					"source" : ["obj-19",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-90",1],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-90",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-90",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-91",0],
					"source" : ["obj-19",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-91",1],
					"source" : ["obj-20",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-91",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-91",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-92",0],
					"source" : ["obj-19",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-92",1],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-92",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-92",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-93",0],
					"source" : ["obj-19",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-93",1],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-93",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-93",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-94",0],
					"source" : ["obj-20",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-94",1],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-94",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-94",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-95",0],
					"source" : ["obj-20",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-95",1],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-95",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-95",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-96",0],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-96",1],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-96",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-96",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-97",0],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-97",1],
					"source" : ["obj-27",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-97",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-97",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-98",0],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-98",1],
					"source" : ["obj-28",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-98",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-98",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-99",0],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-99",1],
					"source" : ["obj-27",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-99",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-99",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-100",0],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-100",1],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-100",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-100",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-101",0],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-101",1],
					"source" : ["obj-28",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-101",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-101",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-102",0],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-102",1],
					"source" : ["obj-29",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-102",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-102",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-103",0],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-103",1],
					"source" : ["obj-28",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-103",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-103",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-104",0],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-104",1],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-104",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-104",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-105",0],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-105",1],
					"source" : ["obj-29",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-105",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-105",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-106",0],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-106",1],
					"source" : ["obj-30",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-106",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-106",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-107",0],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-107",1],
					"source" : ["obj-29",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-107",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-107",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-108",0],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-108",1],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-108",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-108",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-109",0],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-109",1],
					"source" : ["obj-30",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-109",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-109",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-110",0],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-110",1],
					"source" : ["obj-31",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-110",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-31",0],
					"source" : ["obj-110",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-111",0],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-111",1],
					"source" : ["obj-30",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-111",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-111",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-112",0],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-112",1],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-112",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-112",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-113",0],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-113",1],
					"source" : ["obj-31",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-113",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-31",0],
					"source" : ["obj-113",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-114",0],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-114",1],
					"source" : ["obj-32",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-114",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-32",0],
					"source" : ["obj-114",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-115",0],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-115",1],
					"source" : ["obj-31",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-115",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-31",0],
					"source" : ["obj-115",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-116",0],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-116",1],
					"source" : ["obj-32",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-116",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-32",0],
					"source" : ["obj-116",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-117",0],
					"source" : ["obj-27",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-117",1],
					"source" : ["obj-28",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-117",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-117",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-118",0],
					"source" : ["obj-28",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-118",1],
					"source" : ["obj-29",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-118",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-118",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-119",0],
					"source" : ["obj-29",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-119",1],
					"source" : ["obj-30",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-119",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-119",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-120",0],
					"source" : ["obj-30",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-120",1],
					"source" : ["obj-31",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-120",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-31",0],
					"source" : ["obj-120",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-121",0],
					"source" : ["obj-31",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-121",1],
					"source" : ["obj-32",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-31",0],
					"source" : ["obj-121",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-32",0],
					"source" : ["obj-121",1]
				}
			}
		],
		"rect" : [40.0,80.0,1200.0,800.0]
	}
}
