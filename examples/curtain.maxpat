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
					"patching_rect" : [260.0,20.0,86.0,22.0],
					"text" : "loadbang"
				}
			},
			{
				"box" : {
					"id" : "obj-3",
					"maxclass" : "message",
					"numinlets" : 2,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [260.0,60.0,135.0,22.0],
					"text" : "force2D 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-4",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [260.0,100.0,387.0,22.0],
					"text" : "body2D ball 1. -3. 5. -100000. 13. -100000. 100000."
				}
			},
			{
				"box" : {
					"id" : "obj-5",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [260.0,140.0,142.0,22.0],
					"text" : "route position2D"
				}
			},
			{
				"box" : {
					"id" : "obj-6",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [260.0,180.0,121.0,22.0],
					"text" : "prepend setXY"
				}
			},
			{
				"box" : {
					"id" : "obj-7",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 1,
					"outlettype" : [""],
					"patching_rect" : [260.0,220.0,422.0,22.0],
					"text" : "pushRing2D hammer -3. 5. 0. 1. 0.01 0. 0.2 0. 0. 0. 0.05"
				}
			},
			{
				"box" : {
					"id" : "obj-8",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [460.0,100.0,317.0,22.0],
					"text" : "body2D c0_0 1. 0. 9. 0. 0. 9. 9. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-9",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [720.0,100.0,471.0,22.0],
					"text" : "body2D c1_0 1. 1. 9. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-10",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [980.0,100.0,471.0,22.0],
					"text" : "body2D c2_0 1. 2. 9. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-11",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1240.0,100.0,471.0,22.0],
					"text" : "body2D c3_0 1. 3. 9. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-12",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1500.0,100.0,471.0,22.0],
					"text" : "body2D c4_0 1. 4. 9. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-13",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1760.0,100.0,471.0,22.0],
					"text" : "body2D c5_0 1. 5. 9. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-14",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2020.0,100.0,471.0,22.0],
					"text" : "body2D c6_0 1. 6. 9. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-15",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2280.0,100.0,471.0,22.0],
					"text" : "body2D c7_0 1. 7. 9. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-16",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2540.0,100.0,471.0,22.0],
					"text" : "body2D c8_0 1. 8. 9. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-17",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2800.0,100.0,471.0,22.0],
					"text" : "body2D c9_0 1. 9. 9. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-18",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3060.0,100.0,485.0,22.0],
					"text" : "body2D c10_0 1. 10. 9. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-19",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3320.0,100.0,345.0,22.0],
					"text" : "body2D c11_0 1. 11. 9. 11. 11. 9. 9. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-20",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [460.0,260.0,471.0,22.0],
					"text" : "body2D c0_1 1. 0. 8. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-21",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [720.0,260.0,471.0,22.0],
					"text" : "body2D c1_1 1. 1. 8. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-22",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [980.0,260.0,471.0,22.0],
					"text" : "body2D c2_1 1. 2. 8. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-23",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1240.0,260.0,471.0,22.0],
					"text" : "body2D c3_1 1. 3. 8. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-24",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1500.0,260.0,471.0,22.0],
					"text" : "body2D c4_1 1. 4. 8. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-25",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1760.0,260.0,471.0,22.0],
					"text" : "body2D c5_1 1. 5. 8. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-26",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2020.0,260.0,471.0,22.0],
					"text" : "body2D c6_1 1. 6. 8. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-27",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2280.0,260.0,471.0,22.0],
					"text" : "body2D c7_1 1. 7. 8. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-28",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2540.0,260.0,471.0,22.0],
					"text" : "body2D c8_1 1. 8. 8. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-29",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2800.0,260.0,471.0,22.0],
					"text" : "body2D c9_1 1. 9. 8. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-30",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3060.0,260.0,485.0,22.0],
					"text" : "body2D c10_1 1. 10. 8. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-31",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3320.0,260.0,485.0,22.0],
					"text" : "body2D c11_1 1. 11. 8. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-32",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [460.0,420.0,471.0,22.0],
					"text" : "body2D c0_2 1. 0. 7. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-33",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [720.0,420.0,471.0,22.0],
					"text" : "body2D c1_2 1. 1. 7. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-34",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [980.0,420.0,471.0,22.0],
					"text" : "body2D c2_2 1. 2. 7. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-35",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1240.0,420.0,471.0,22.0],
					"text" : "body2D c3_2 1. 3. 7. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-36",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1500.0,420.0,471.0,22.0],
					"text" : "body2D c4_2 1. 4. 7. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-37",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1760.0,420.0,471.0,22.0],
					"text" : "body2D c5_2 1. 5. 7. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-38",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2020.0,420.0,471.0,22.0],
					"text" : "body2D c6_2 1. 6. 7. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-39",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2280.0,420.0,471.0,22.0],
					"text" : "body2D c7_2 1. 7. 7. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-40",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2540.0,420.0,471.0,22.0],
					"text" : "body2D c8_2 1. 8. 7. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-41",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2800.0,420.0,471.0,22.0],
					"text" : "body2D c9_2 1. 9. 7. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-42",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3060.0,420.0,485.0,22.0],
					"text" : "body2D c10_2 1. 10. 7. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-43",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3320.0,420.0,485.0,22.0],
					"text" : "body2D c11_2 1. 11. 7. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-44",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [460.0,580.0,471.0,22.0],
					"text" : "body2D c0_3 1. 0. 6. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-45",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [720.0,580.0,471.0,22.0],
					"text" : "body2D c1_3 1. 1. 6. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-46",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [980.0,580.0,471.0,22.0],
					"text" : "body2D c2_3 1. 2. 6. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-47",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1240.0,580.0,471.0,22.0],
					"text" : "body2D c3_3 1. 3. 6. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-48",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1500.0,580.0,471.0,22.0],
					"text" : "body2D c4_3 1. 4. 6. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-49",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1760.0,580.0,471.0,22.0],
					"text" : "body2D c5_3 1. 5. 6. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-50",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2020.0,580.0,471.0,22.0],
					"text" : "body2D c6_3 1. 6. 6. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-51",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2280.0,580.0,471.0,22.0],
					"text" : "body2D c7_3 1. 7. 6. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-52",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2540.0,580.0,471.0,22.0],
					"text" : "body2D c8_3 1. 8. 6. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-53",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2800.0,580.0,471.0,22.0],
					"text" : "body2D c9_3 1. 9. 6. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-54",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3060.0,580.0,485.0,22.0],
					"text" : "body2D c10_3 1. 10. 6. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-55",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3320.0,580.0,485.0,22.0],
					"text" : "body2D c11_3 1. 11. 6. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-56",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [460.0,740.0,471.0,22.0],
					"text" : "body2D c0_4 1. 0. 5. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-57",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [720.0,740.0,471.0,22.0],
					"text" : "body2D c1_4 1. 1. 5. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-58",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [980.0,740.0,471.0,22.0],
					"text" : "body2D c2_4 1. 2. 5. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-59",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1240.0,740.0,471.0,22.0],
					"text" : "body2D c3_4 1. 3. 5. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-60",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1500.0,740.0,471.0,22.0],
					"text" : "body2D c4_4 1. 4. 5. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-61",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1760.0,740.0,471.0,22.0],
					"text" : "body2D c5_4 1. 5. 5. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-62",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2020.0,740.0,471.0,22.0],
					"text" : "body2D c6_4 1. 6. 5. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-63",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2280.0,740.0,471.0,22.0],
					"text" : "body2D c7_4 1. 7. 5. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-64",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2540.0,740.0,471.0,22.0],
					"text" : "body2D c8_4 1. 8. 5. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-65",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2800.0,740.0,471.0,22.0],
					"text" : "body2D c9_4 1. 9. 5. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-66",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3060.0,740.0,485.0,22.0],
					"text" : "body2D c10_4 1. 10. 5. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-67",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3320.0,740.0,485.0,22.0],
					"text" : "body2D c11_4 1. 11. 5. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-68",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [460.0,900.0,471.0,22.0],
					"text" : "body2D c0_5 1. 0. 4. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-69",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [720.0,900.0,471.0,22.0],
					"text" : "body2D c1_5 1. 1. 4. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-70",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [980.0,900.0,471.0,22.0],
					"text" : "body2D c2_5 1. 2. 4. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-71",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1240.0,900.0,471.0,22.0],
					"text" : "body2D c3_5 1. 3. 4. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-72",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1500.0,900.0,471.0,22.0],
					"text" : "body2D c4_5 1. 4. 4. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-73",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1760.0,900.0,471.0,22.0],
					"text" : "body2D c5_5 1. 5. 4. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-74",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2020.0,900.0,471.0,22.0],
					"text" : "body2D c6_5 1. 6. 4. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-75",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2280.0,900.0,471.0,22.0],
					"text" : "body2D c7_5 1. 7. 4. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-76",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2540.0,900.0,471.0,22.0],
					"text" : "body2D c8_5 1. 8. 4. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-77",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2800.0,900.0,471.0,22.0],
					"text" : "body2D c9_5 1. 9. 4. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-78",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3060.0,900.0,485.0,22.0],
					"text" : "body2D c10_5 1. 10. 4. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-79",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3320.0,900.0,485.0,22.0],
					"text" : "body2D c11_5 1. 11. 4. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-80",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [460.0,1060.0,471.0,22.0],
					"text" : "body2D c0_6 1. 0. 3. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-81",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [720.0,1060.0,471.0,22.0],
					"text" : "body2D c1_6 1. 1. 3. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-82",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [980.0,1060.0,471.0,22.0],
					"text" : "body2D c2_6 1. 2. 3. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-83",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1240.0,1060.0,471.0,22.0],
					"text" : "body2D c3_6 1. 3. 3. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-84",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1500.0,1060.0,471.0,22.0],
					"text" : "body2D c4_6 1. 4. 3. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-85",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1760.0,1060.0,471.0,22.0],
					"text" : "body2D c5_6 1. 5. 3. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-86",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2020.0,1060.0,471.0,22.0],
					"text" : "body2D c6_6 1. 6. 3. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-87",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2280.0,1060.0,471.0,22.0],
					"text" : "body2D c7_6 1. 7. 3. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-88",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2540.0,1060.0,471.0,22.0],
					"text" : "body2D c8_6 1. 8. 3. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-89",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2800.0,1060.0,471.0,22.0],
					"text" : "body2D c9_6 1. 9. 3. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-90",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3060.0,1060.0,485.0,22.0],
					"text" : "body2D c10_6 1. 10. 3. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-91",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3320.0,1060.0,485.0,22.0],
					"text" : "body2D c11_6 1. 11. 3. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-92",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [460.0,1220.0,471.0,22.0],
					"text" : "body2D c0_7 1. 0. 2. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-93",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [720.0,1220.0,471.0,22.0],
					"text" : "body2D c1_7 1. 1. 2. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-94",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [980.0,1220.0,471.0,22.0],
					"text" : "body2D c2_7 1. 2. 2. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-95",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1240.0,1220.0,471.0,22.0],
					"text" : "body2D c3_7 1. 3. 2. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-96",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1500.0,1220.0,471.0,22.0],
					"text" : "body2D c4_7 1. 4. 2. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-97",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1760.0,1220.0,471.0,22.0],
					"text" : "body2D c5_7 1. 5. 2. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-98",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2020.0,1220.0,471.0,22.0],
					"text" : "body2D c6_7 1. 6. 2. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-99",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2280.0,1220.0,471.0,22.0],
					"text" : "body2D c7_7 1. 7. 2. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-100",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2540.0,1220.0,471.0,22.0],
					"text" : "body2D c8_7 1. 8. 2. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-101",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2800.0,1220.0,471.0,22.0],
					"text" : "body2D c9_7 1. 9. 2. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-102",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3060.0,1220.0,485.0,22.0],
					"text" : "body2D c10_7 1. 10. 2. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-103",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3320.0,1220.0,485.0,22.0],
					"text" : "body2D c11_7 1. 11. 2. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-104",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [460.0,1380.0,471.0,22.0],
					"text" : "body2D c0_8 1. 0. 1. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-105",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [720.0,1380.0,471.0,22.0],
					"text" : "body2D c1_8 1. 1. 1. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-106",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [980.0,1380.0,471.0,22.0],
					"text" : "body2D c2_8 1. 2. 1. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-107",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1240.0,1380.0,471.0,22.0],
					"text" : "body2D c3_8 1. 3. 1. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-108",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1500.0,1380.0,471.0,22.0],
					"text" : "body2D c4_8 1. 4. 1. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-109",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [1760.0,1380.0,471.0,22.0],
					"text" : "body2D c5_8 1. 5. 1. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-110",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2020.0,1380.0,471.0,22.0],
					"text" : "body2D c6_8 1. 6. 1. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-111",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2280.0,1380.0,471.0,22.0],
					"text" : "body2D c7_8 1. 7. 1. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-112",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2540.0,1380.0,471.0,22.0],
					"text" : "body2D c8_8 1. 8. 1. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-113",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [2800.0,1380.0,471.0,22.0],
					"text" : "body2D c9_8 1. 9. 1. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-114",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3060.0,1380.0,485.0,22.0],
					"text" : "body2D c10_8 1. 10. 1. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-115",
					"maxclass" : "newobj",
					"numinlets" : 1,
					"numoutlets" : 3,
					"outlettype" : ["","",""],
					"patching_rect" : [3320.0,1380.0,485.0,22.0],
					"text" : "body2D c11_8 1. 11. 1. -100000. 100000. -100000. 100000. 0. 0.005"
				}
			},
			{
				"box" : {
					"id" : "obj-116",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-117",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [460.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-118",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-119",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,200.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-120",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-121",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [720.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-122",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-123",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,200.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-124",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-125",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [980.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-126",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-127",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,200.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-128",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-129",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1240.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-130",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-131",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,200.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-132",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-133",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1500.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-134",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-135",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,200.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-136",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-137",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1760.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-138",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-139",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,200.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-140",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-141",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2020.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-142",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-143",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,200.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-144",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-145",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2280.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-146",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-147",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,200.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-148",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-149",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2540.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-150",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-151",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,200.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-152",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-153",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2800.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-154",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-155",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,200.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-156",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-157",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3060.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-158",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-159",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,200.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-160",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3320.0,180.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-161",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-162",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [460.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-163",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-164",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,360.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-165",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-166",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [720.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-167",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-168",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,360.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-169",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-170",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [980.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-171",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-172",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,360.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-173",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-174",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1240.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-175",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-176",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,360.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-177",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-178",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1500.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-179",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-180",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,360.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-181",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-182",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1760.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-183",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-184",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,360.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-185",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-186",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2020.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-187",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-188",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,360.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-189",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-190",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2280.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-191",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-192",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,360.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-193",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-194",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2540.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-195",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-196",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,360.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-197",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-198",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2800.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-199",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-200",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,360.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-201",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-202",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3060.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-203",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-204",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,360.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-205",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3320.0,340.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-206",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-207",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [460.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-208",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,480.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-209",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,520.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-210",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-211",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [720.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-212",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,480.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-213",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,520.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-214",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-215",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [980.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-216",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,480.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-217",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,520.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-218",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-219",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1240.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-220",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,480.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-221",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,520.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-222",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-223",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1500.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-224",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,480.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-225",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,520.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-226",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-227",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1760.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-228",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,480.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-229",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,520.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-230",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-231",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2020.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-232",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,480.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-233",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,520.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-234",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-235",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2280.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-236",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,480.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-237",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,520.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-238",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-239",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2540.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-240",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,480.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-241",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,520.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-242",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-243",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2800.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-244",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,480.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-245",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,520.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-246",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,460.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-247",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3060.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-248",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,480.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-249",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,520.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-250",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3320.0,500.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-251",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-252",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [460.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-253",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,640.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-254",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,680.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-255",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-256",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [720.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-257",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,640.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-258",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,680.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-259",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-260",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [980.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-261",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,640.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-262",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,680.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-263",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-264",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1240.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-265",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,640.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-266",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,680.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-267",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-268",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1500.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-269",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,640.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-270",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,680.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-271",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-272",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1760.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-273",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,640.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-274",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,680.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-275",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-276",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2020.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-277",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,640.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-278",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,680.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-279",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-280",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2280.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-281",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,640.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-282",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,680.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-283",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-284",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2540.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-285",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,640.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-286",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,680.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-287",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-288",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2800.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-289",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,640.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-290",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,680.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-291",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,620.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-292",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3060.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-293",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,640.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-294",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,680.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-295",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3320.0,660.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-296",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-297",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [460.0,820.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-298",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,800.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-299",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,840.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-300",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-301",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [720.0,820.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-302",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,800.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-303",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,840.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-304",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-305",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [980.0,820.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-306",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,800.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-307",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,840.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-308",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-309",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1240.0,820.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-310",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,800.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-311",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,840.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-312",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-313",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1500.0,820.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-314",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,800.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-315",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,840.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-316",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-317",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1760.0,820.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-318",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,800.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-319",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,840.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-320",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-321",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2020.0,820.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-322",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,800.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-323",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,840.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-324",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-325",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2280.0,820.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-326",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,800.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-327",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,840.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-328",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-329",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2540.0,820.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-330",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,800.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-331",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,840.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-332",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-333",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2800.0,820.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-334",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,800.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-335",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,840.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-336",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,780.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-337",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3060.0,820.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-338",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,800.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-339",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,840.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-340",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3320.0,820.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-341",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,940.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-342",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [460.0,980.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-343",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,960.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-344",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,1000.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-345",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,940.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-346",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [720.0,980.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-347",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,960.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-348",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,1000.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-349",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,940.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-350",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [980.0,980.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-351",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,960.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-352",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,1000.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-353",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,940.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-354",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1240.0,980.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-355",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,960.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-356",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,1000.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-357",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,940.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-358",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1500.0,980.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-359",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,960.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-360",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,1000.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-361",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,940.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-362",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1760.0,980.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-363",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,960.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-364",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,1000.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-365",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,940.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-366",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2020.0,980.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-367",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,960.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-368",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,1000.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-369",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,940.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-370",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2280.0,980.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-371",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,960.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-372",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,1000.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-373",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,940.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-374",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2540.0,980.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-375",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,960.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-376",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,1000.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-377",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,940.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-378",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2800.0,980.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-379",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,960.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-380",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,1000.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-381",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,940.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-382",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3060.0,980.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-383",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,960.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-384",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,1000.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-385",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3320.0,980.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-386",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,1100.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-387",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [460.0,1140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-388",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,1120.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-389",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,1160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-390",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,1100.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-391",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [720.0,1140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-392",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,1120.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-393",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,1160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-394",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,1100.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-395",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [980.0,1140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-396",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,1120.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-397",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,1160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-398",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,1100.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-399",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1240.0,1140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-400",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,1120.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-401",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,1160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-402",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,1100.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-403",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1500.0,1140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-404",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,1120.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-405",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,1160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-406",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,1100.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-407",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1760.0,1140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-408",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,1120.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-409",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,1160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-410",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,1100.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-411",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2020.0,1140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-412",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,1120.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-413",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,1160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-414",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,1100.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-415",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2280.0,1140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-416",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,1120.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-417",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,1160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-418",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,1100.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-419",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2540.0,1140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-420",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,1120.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-421",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,1160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-422",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,1100.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-423",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2800.0,1140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-424",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,1120.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-425",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,1160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-426",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,1100.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-427",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3060.0,1140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-428",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,1120.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-429",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,1160.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-430",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3320.0,1140.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-431",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,1260.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-432",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [460.0,1300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-433",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,1280.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-434",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,1320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-435",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,1260.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-436",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [720.0,1300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-437",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,1280.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-438",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,1320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-439",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,1260.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-440",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [980.0,1300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-441",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,1280.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-442",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,1320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-443",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,1260.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-444",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1240.0,1300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-445",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,1280.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-446",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,1320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-447",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,1260.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-448",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1500.0,1300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-449",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,1280.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-450",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,1320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-451",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,1260.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-452",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1760.0,1300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-453",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,1280.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-454",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,1320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-455",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,1260.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-456",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2020.0,1300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-457",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,1280.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-458",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,1320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-459",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,1260.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-460",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2280.0,1300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-461",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,1280.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-462",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,1320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-463",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,1260.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-464",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2540.0,1300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-465",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,1280.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-466",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,1320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-467",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,1260.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-468",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2800.0,1300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-469",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,1280.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-470",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,1320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-471",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,1260.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-472",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3060.0,1300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-473",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,1280.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-474",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,1320.0,324.0,22.0],
					"text" : "spring2D s 1.4142135623730951 0.05 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-475",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3320.0,1300.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-476",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [590.0,1420.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-477",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [850.0,1420.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-478",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1110.0,1420.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-479",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1370.0,1420.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-480",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1630.0,1420.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-481",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [1890.0,1420.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-482",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2150.0,1420.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-483",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2410.0,1420.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-484",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2670.0,1420.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-485",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [2930.0,1420.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			},
			{
				"box" : {
					"id" : "obj-486",
					"maxclass" : "newobj",
					"numinlets" : 2,
					"numoutlets" : 2,
					"outlettype" : ["",""],
					"patching_rect" : [3190.0,1420.0,205.0,22.0],
					"text" : "spring2D s 1. 0.2 0.05 0."
				}
			}
		],
		"fileversion" : 1,
		"lines" : [
			{
				"patchline" : {
					"destination" : ["obj-3",0],
					"source" : ["obj-2",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-4",0],
					"source" : ["obj-3",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-5",0],
					"source" : ["obj-4",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-6",0],
					"source" : ["obj-5",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-7",0],
					"source" : ["obj-6",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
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
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-33",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-33",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-34",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-34",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-35",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-35",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-36",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-36",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-37",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-37",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-38",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-38",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-39",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-39",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-40",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-40",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-41",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-41",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-42",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-42",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-43",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-43",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-44",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-44",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-45",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-45",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-46",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-46",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-47",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-47",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-48",0],
					"source" : ["obj-1",0]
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
					"destination" : ["obj-49",0],
					"source" : ["obj-1",0]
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
					"destination" : ["obj-50",0],
					"source" : ["obj-1",0]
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
					"destination" : ["obj-51",0],
					"source" : ["obj-1",0]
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
					"destination" : ["obj-52",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-52",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-53",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-53",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-54",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-54",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-55",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-55",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-56",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-56",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-57",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-57",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-58",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-58",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-59",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-59",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-60",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-60",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-61",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-61",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-62",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-62",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-63",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-63",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-64",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-64",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-65",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-65",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-66",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-66",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-67",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-67",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-68",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-68",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-69",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-69",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-70",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-70",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-71",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-71",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-72",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-72",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-73",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-73",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-74",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-74",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-75",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-75",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-76",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-76",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-77",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-77",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-78",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-78",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-79",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-79",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-80",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-80",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-81",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-81",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-82",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-82",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-83",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-83",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-84",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-84",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-85",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-85",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-86",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-86",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-87",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-87",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-88",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-88",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-89",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-89",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-90",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-90",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-91",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-91",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-92",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-92",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-93",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-93",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-94",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-94",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-95",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-95",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-96",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-96",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-97",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-97",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-98",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-98",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-99",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-99",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-100",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-100",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-101",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-101",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-102",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-102",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-103",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-103",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-104",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-104",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-105",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-105",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-106",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-106",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-107",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-107",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-108",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-108",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-109",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-109",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-110",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-110",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-111",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-111",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-112",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-112",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-113",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-113",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-114",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-114",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-115",0],
					"source" : ["obj-1",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-115",0],
					"source" : ["obj-7",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-116",0],
					"source" : ["obj-8",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-116",1],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-8",0],
					"source" : ["obj-116",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-116",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-117",0],
					"source" : ["obj-8",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-117",1],
					"source" : ["obj-20",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-8",0],
					"source" : ["obj-117",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-117",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-118",0],
					"source" : ["obj-8",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-118",1],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-8",0],
					"source" : ["obj-118",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-118",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-119",0],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-119",1],
					"source" : ["obj-20",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-119",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-119",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-120",0],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-120",1],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-120",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-120",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-121",0],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-121",1],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-121",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-121",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-122",0],
					"source" : ["obj-9",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-122",1],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-9",0],
					"source" : ["obj-122",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-122",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-123",0],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-123",1],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-123",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-123",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-124",0],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-124",1],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-124",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-124",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-125",0],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-125",1],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-125",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-125",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-126",0],
					"source" : ["obj-10",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-126",1],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-10",0],
					"source" : ["obj-126",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-126",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-127",0],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-127",1],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-127",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-127",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-128",0],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-128",1],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-128",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-128",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-129",0],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-129",1],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-129",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-129",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-130",0],
					"source" : ["obj-11",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-130",1],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-11",0],
					"source" : ["obj-130",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-130",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-131",0],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-131",1],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-131",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-131",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-132",0],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-132",1],
					"source" : ["obj-13",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-132",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-132",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-133",0],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-133",1],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-133",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-133",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-134",0],
					"source" : ["obj-12",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-134",1],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-12",0],
					"source" : ["obj-134",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-134",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-135",0],
					"source" : ["obj-13",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-135",1],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-135",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-135",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-136",0],
					"source" : ["obj-13",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-136",1],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-136",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-136",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-137",0],
					"source" : ["obj-13",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-137",1],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-137",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-137",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-138",0],
					"source" : ["obj-13",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-138",1],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-13",0],
					"source" : ["obj-138",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-138",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-139",0],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-139",1],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-139",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-139",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-140",0],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-140",1],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-140",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-140",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-141",0],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-141",1],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-141",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-141",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-142",0],
					"source" : ["obj-14",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-142",1],
					"source" : ["obj-27",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-14",0],
					"source" : ["obj-142",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-142",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-143",0],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-143",1],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-143",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-143",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-144",0],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-144",1],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-144",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-144",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-145",0],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-145",1],
					"source" : ["obj-27",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-145",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-145",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-146",0],
					"source" : ["obj-15",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-146",1],
					"source" : ["obj-28",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-15",0],
					"source" : ["obj-146",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-146",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-147",0],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-147",1],
					"source" : ["obj-27",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-147",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-147",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-148",0],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-148",1],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-148",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-148",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-149",0],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-149",1],
					"source" : ["obj-28",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-149",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-149",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-150",0],
					"source" : ["obj-16",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-150",1],
					"source" : ["obj-29",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-16",0],
					"source" : ["obj-150",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-150",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-151",0],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-151",1],
					"source" : ["obj-28",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-151",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-151",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-152",0],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-152",1],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-152",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-152",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-153",0],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-153",1],
					"source" : ["obj-29",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-153",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-153",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-154",0],
					"source" : ["obj-17",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-154",1],
					"source" : ["obj-30",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-17",0],
					"source" : ["obj-154",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-154",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-155",0],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-155",1],
					"source" : ["obj-29",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-155",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-155",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-156",0],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-156",1],
					"source" : ["obj-19",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-156",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-156",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-157",0],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-157",1],
					"source" : ["obj-30",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-157",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-157",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-158",0],
					"source" : ["obj-18",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-158",1],
					"source" : ["obj-31",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-18",0],
					"source" : ["obj-158",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-31",0],
					"source" : ["obj-158",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-159",0],
					"source" : ["obj-19",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-159",1],
					"source" : ["obj-30",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-159",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-159",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-160",0],
					"source" : ["obj-19",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-160",1],
					"source" : ["obj-31",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-19",0],
					"source" : ["obj-160",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-31",0],
					"source" : ["obj-160",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-161",0],
					"source" : ["obj-20",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-161",1],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-161",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-161",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-162",0],
					"source" : ["obj-20",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-162",1],
					"source" : ["obj-32",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-162",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-32",0],
					"source" : ["obj-162",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-163",0],
					"source" : ["obj-20",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-163",1],
					"source" : ["obj-33",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-20",0],
					"source" : ["obj-163",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-33",0],
					"source" : ["obj-163",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-164",0],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-164",1],
					"source" : ["obj-32",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-164",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-32",0],
					"source" : ["obj-164",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-165",0],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-165",1],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-165",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-165",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-166",0],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-166",1],
					"source" : ["obj-33",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-166",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-33",0],
					"source" : ["obj-166",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-167",0],
					"source" : ["obj-21",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-167",1],
					"source" : ["obj-34",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-21",0],
					"source" : ["obj-167",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-34",0],
					"source" : ["obj-167",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-168",0],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-168",1],
					"source" : ["obj-33",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-168",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-33",0],
					"source" : ["obj-168",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-169",0],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-169",1],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-169",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-169",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-170",0],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-170",1],
					"source" : ["obj-34",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-170",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-34",0],
					"source" : ["obj-170",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-171",0],
					"source" : ["obj-22",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-171",1],
					"source" : ["obj-35",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-22",0],
					"source" : ["obj-171",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-35",0],
					"source" : ["obj-171",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-172",0],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-172",1],
					"source" : ["obj-34",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-172",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-34",0],
					"source" : ["obj-172",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-173",0],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-173",1],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-173",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-173",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-174",0],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-174",1],
					"source" : ["obj-35",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-174",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-35",0],
					"source" : ["obj-174",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-175",0],
					"source" : ["obj-23",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-175",1],
					"source" : ["obj-36",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-23",0],
					"source" : ["obj-175",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-36",0],
					"source" : ["obj-175",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-176",0],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-176",1],
					"source" : ["obj-35",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-176",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-35",0],
					"source" : ["obj-176",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-177",0],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-177",1],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-177",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-177",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-178",0],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-178",1],
					"source" : ["obj-36",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-178",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-36",0],
					"source" : ["obj-178",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-179",0],
					"source" : ["obj-24",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-179",1],
					"source" : ["obj-37",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-24",0],
					"source" : ["obj-179",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-37",0],
					"source" : ["obj-179",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-180",0],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-180",1],
					"source" : ["obj-36",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-180",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-36",0],
					"source" : ["obj-180",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-181",0],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-181",1],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-181",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-181",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-182",0],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-182",1],
					"source" : ["obj-37",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-182",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-37",0],
					"source" : ["obj-182",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-183",0],
					"source" : ["obj-25",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-183",1],
					"source" : ["obj-38",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-25",0],
					"source" : ["obj-183",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-38",0],
					"source" : ["obj-183",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-184",0],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-184",1],
					"source" : ["obj-37",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-184",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-37",0],
					"source" : ["obj-184",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-185",0],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-185",1],
					"source" : ["obj-27",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-185",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-185",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-186",0],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-186",1],
					"source" : ["obj-38",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-186",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-38",0],
					"source" : ["obj-186",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-187",0],
					"source" : ["obj-26",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-187",1],
					"source" : ["obj-39",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-26",0],
					"source" : ["obj-187",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-39",0],
					"source" : ["obj-187",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-188",0],
					"source" : ["obj-27",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-188",1],
					"source" : ["obj-38",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-188",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-38",0],
					"source" : ["obj-188",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-189",0],
					"source" : ["obj-27",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-189",1],
					"source" : ["obj-28",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-189",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-189",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-190",0],
					"source" : ["obj-27",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-190",1],
					"source" : ["obj-39",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-190",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-39",0],
					"source" : ["obj-190",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-191",0],
					"source" : ["obj-27",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-191",1],
					"source" : ["obj-40",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-27",0],
					"source" : ["obj-191",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-40",0],
					"source" : ["obj-191",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-192",0],
					"source" : ["obj-28",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-192",1],
					"source" : ["obj-39",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-192",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-39",0],
					"source" : ["obj-192",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-193",0],
					"source" : ["obj-28",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-193",1],
					"source" : ["obj-29",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-193",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-193",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-194",0],
					"source" : ["obj-28",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-194",1],
					"source" : ["obj-40",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-194",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-40",0],
					"source" : ["obj-194",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-195",0],
					"source" : ["obj-28",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-195",1],
					"source" : ["obj-41",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-28",0],
					"source" : ["obj-195",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-41",0],
					"source" : ["obj-195",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-196",0],
					"source" : ["obj-29",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-196",1],
					"source" : ["obj-40",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-196",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-40",0],
					"source" : ["obj-196",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-197",0],
					"source" : ["obj-29",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-197",1],
					"source" : ["obj-30",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-197",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-197",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-198",0],
					"source" : ["obj-29",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-198",1],
					"source" : ["obj-41",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-198",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-41",0],
					"source" : ["obj-198",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-199",0],
					"source" : ["obj-29",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-199",1],
					"source" : ["obj-42",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-29",0],
					"source" : ["obj-199",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-42",0],
					"source" : ["obj-199",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-200",0],
					"source" : ["obj-30",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-200",1],
					"source" : ["obj-41",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-200",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-41",0],
					"source" : ["obj-200",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-201",0],
					"source" : ["obj-30",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-201",1],
					"source" : ["obj-31",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-201",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-31",0],
					"source" : ["obj-201",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-202",0],
					"source" : ["obj-30",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-202",1],
					"source" : ["obj-42",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-202",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-42",0],
					"source" : ["obj-202",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-203",0],
					"source" : ["obj-30",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-203",1],
					"source" : ["obj-43",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-30",0],
					"source" : ["obj-203",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-43",0],
					"source" : ["obj-203",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-204",0],
					"source" : ["obj-31",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-204",1],
					"source" : ["obj-42",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-31",0],
					"source" : ["obj-204",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-42",0],
					"source" : ["obj-204",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-205",0],
					"source" : ["obj-31",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-205",1],
					"source" : ["obj-43",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-31",0],
					"source" : ["obj-205",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-43",0],
					"source" : ["obj-205",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-206",0],
					"source" : ["obj-32",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-206",1],
					"source" : ["obj-33",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-32",0],
					"source" : ["obj-206",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-33",0],
					"source" : ["obj-206",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-207",0],
					"source" : ["obj-32",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-207",1],
					"source" : ["obj-44",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-32",0],
					"source" : ["obj-207",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-44",0],
					"source" : ["obj-207",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-208",0],
					"source" : ["obj-32",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-208",1],
					"source" : ["obj-45",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-32",0],
					"source" : ["obj-208",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-45",0],
					"source" : ["obj-208",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-209",0],
					"source" : ["obj-33",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-209",1],
					"source" : ["obj-44",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-33",0],
					"source" : ["obj-209",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-44",0],
					"source" : ["obj-209",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-210",0],
					"source" : ["obj-33",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-210",1],
					"source" : ["obj-34",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-33",0],
					"source" : ["obj-210",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-34",0],
					"source" : ["obj-210",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-211",0],
					"source" : ["obj-33",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-211",1],
					"source" : ["obj-45",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-33",0],
					"source" : ["obj-211",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-45",0],
					"source" : ["obj-211",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-212",0],
					"source" : ["obj-33",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-212",1],
					"source" : ["obj-46",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-33",0],
					"source" : ["obj-212",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-46",0],
					"source" : ["obj-212",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-213",0],
					"source" : ["obj-34",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-213",1],
					"source" : ["obj-45",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-34",0],
					"source" : ["obj-213",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-45",0],
					"source" : ["obj-213",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-214",0],
					"source" : ["obj-34",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-214",1],
					"source" : ["obj-35",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-34",0],
					"source" : ["obj-214",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-35",0],
					"source" : ["obj-214",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-215",0],
					"source" : ["obj-34",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-215",1],
					"source" : ["obj-46",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-34",0],
					"source" : ["obj-215",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-46",0],
					"source" : ["obj-215",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-216",0],
					"source" : ["obj-34",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-216",1],
					"source" : ["obj-47",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-34",0],
					"source" : ["obj-216",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-47",0],
					"source" : ["obj-216",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-217",0],
					"source" : ["obj-35",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-217",1],
					"source" : ["obj-46",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-35",0],
					"source" : ["obj-217",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-46",0],
					"source" : ["obj-217",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-218",0],
					"source" : ["obj-35",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-218",1],
					"source" : ["obj-36",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-35",0],
					"source" : ["obj-218",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-36",0],
					"source" : ["obj-218",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-219",0],
					"source" : ["obj-35",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-219",1],
					"source" : ["obj-47",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-35",0],
					"source" : ["obj-219",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-47",0],
					"source" : ["obj-219",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-220",0],
					"source" : ["obj-35",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-220",1],
					"source" : ["obj-48",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-35",0],
					"source" : ["obj-220",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-48",0],
					"source" : ["obj-220",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-221",0],
					"source" : ["obj-36",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-221",1],
					"source" : ["obj-47",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-36",0],
					"source" : ["obj-221",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-47",0],
					"source" : ["obj-221",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-222",0],
					"source" : ["obj-36",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-222",1],
					"source" : ["obj-37",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-36",0],
					"source" : ["obj-222",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-37",0],
					"source" : ["obj-222",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-223",0],
					"source" : ["obj-36",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-223",1],
					"source" : ["obj-48",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-36",0],
					"source" : ["obj-223",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-48",0],
					"source" : ["obj-223",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-224",0],
					"source" : ["obj-36",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-224",1],
					"source" : ["obj-49",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-36",0],
					"source" : ["obj-224",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-49",0],
					"source" : ["obj-224",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-225",0],
					"source" : ["obj-37",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-225",1],
					"source" : ["obj-48",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-37",0],
					"source" : ["obj-225",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-48",0],
					"source" : ["obj-225",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-226",0],
					"source" : ["obj-37",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-226",1],
					"source" : ["obj-38",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-37",0],
					"source" : ["obj-226",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-38",0],
					"source" : ["obj-226",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-227",0],
					"source" : ["obj-37",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-227",1],
					"source" : ["obj-49",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-37",0],
					"source" : ["obj-227",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-49",0],
					"source" : ["obj-227",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-228",0],
					"source" : ["obj-37",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-228",1],
					"source" : ["obj-50",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-37",0],
					"source" : ["obj-228",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-50",0],
					"source" : ["obj-228",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-229",0],
					"source" : ["obj-38",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-229",1],
					"source" : ["obj-49",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-38",0],
					"source" : ["obj-229",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-49",0],
					"source" : ["obj-229",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-230",0],
					"source" : ["obj-38",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-230",1],
					"source" : ["obj-39",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-38",0],
					"source" : ["obj-230",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-39",0],
					"source" : ["obj-230",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-231",0],
					"source" : ["obj-38",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-231",1],
					"source" : ["obj-50",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-38",0],
					"source" : ["obj-231",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-50",0],
					"source" : ["obj-231",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-232",0],
					"source" : ["obj-38",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-232",1],
					"source" : ["obj-51",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-38",0],
					"source" : ["obj-232",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-51",0],
					"source" : ["obj-232",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-233",0],
					"source" : ["obj-39",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-233",1],
					"source" : ["obj-50",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-39",0],
					"source" : ["obj-233",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-50",0],
					"source" : ["obj-233",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-234",0],
					"source" : ["obj-39",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-234",1],
					"source" : ["obj-40",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-39",0],
					"source" : ["obj-234",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-40",0],
					"source" : ["obj-234",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-235",0],
					"source" : ["obj-39",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-235",1],
					"source" : ["obj-51",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-39",0],
					"source" : ["obj-235",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-51",0],
					"source" : ["obj-235",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-236",0],
					"source" : ["obj-39",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-236",1],
					"source" : ["obj-52",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-39",0],
					"source" : ["obj-236",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-52",0],
					"source" : ["obj-236",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-237",0],
					"source" : ["obj-40",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-237",1],
					"source" : ["obj-51",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-40",0],
					"source" : ["obj-237",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-51",0],
					"source" : ["obj-237",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-238",0],
					"source" : ["obj-40",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-238",1],
					"source" : ["obj-41",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-40",0],
					"source" : ["obj-238",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-41",0],
					"source" : ["obj-238",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-239",0],
					"source" : ["obj-40",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-239",1],
					"source" : ["obj-52",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-40",0],
					"source" : ["obj-239",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-52",0],
					"source" : ["obj-239",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-240",0],
					"source" : ["obj-40",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-240",1],
					"source" : ["obj-53",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-40",0],
					"source" : ["obj-240",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-53",0],
					"source" : ["obj-240",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-241",0],
					"source" : ["obj-41",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-241",1],
					"source" : ["obj-52",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-41",0],
					"source" : ["obj-241",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-52",0],
					"source" : ["obj-241",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-242",0],
					"source" : ["obj-41",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-242",1],
					"source" : ["obj-42",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-41",0],
					"source" : ["obj-242",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-42",0],
					"source" : ["obj-242",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-243",0],
					"source" : ["obj-41",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-243",1],
					"source" : ["obj-53",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-41",0],
					"source" : ["obj-243",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-53",0],
					"source" : ["obj-243",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-244",0],
					"source" : ["obj-41",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-244",1],
					"source" : ["obj-54",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-41",0],
					"source" : ["obj-244",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-54",0],
					"source" : ["obj-244",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-245",0],
					"source" : ["obj-42",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-245",1],
					"source" : ["obj-53",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-42",0],
					"source" : ["obj-245",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-53",0],
					"source" : ["obj-245",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-246",0],
					"source" : ["obj-42",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-246",1],
					"source" : ["obj-43",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-42",0],
					"source" : ["obj-246",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-43",0],
					"source" : ["obj-246",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-247",0],
					"source" : ["obj-42",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-247",1],
					"source" : ["obj-54",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-42",0],
					"source" : ["obj-247",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-54",0],
					"source" : ["obj-247",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-248",0],
					"source" : ["obj-42",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-248",1],
					"source" : ["obj-55",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-42",0],
					"source" : ["obj-248",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-55",0],
					"source" : ["obj-248",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-249",0],
					"source" : ["obj-43",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-249",1],
					"source" : ["obj-54",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-43",0],
					"source" : ["obj-249",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-54",0],
					"source" : ["obj-249",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-250",0],
					"source" : ["obj-43",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-250",1],
					"source" : ["obj-55",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-43",0],
					"source" : ["obj-250",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-55",0],
					"source" : ["obj-250",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-251",0],
					"source" : ["obj-44",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-251",1],
					"source" : ["obj-45",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-44",0],
					"source" : ["obj-251",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-45",0],
					"source" : ["obj-251",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-252",0],
					"source" : ["obj-44",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-252",1],
					"source" : ["obj-56",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-44",0],
					"source" : ["obj-252",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-56",0],
					"source" : ["obj-252",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-253",0],
					"source" : ["obj-44",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-253",1],
					"source" : ["obj-57",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-44",0],
					"source" : ["obj-253",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-57",0],
					"source" : ["obj-253",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-254",0],
					"source" : ["obj-45",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-254",1],
					"source" : ["obj-56",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-45",0],
					"source" : ["obj-254",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-56",0],
					"source" : ["obj-254",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-255",0],
					"source" : ["obj-45",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-255",1],
					"source" : ["obj-46",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-45",0],
					"source" : ["obj-255",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-46",0],
					"source" : ["obj-255",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-256",0],
					"source" : ["obj-45",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-256",1],
					"source" : ["obj-57",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-45",0],
					"source" : ["obj-256",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-57",0],
					"source" : ["obj-256",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-257",0],
					"source" : ["obj-45",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-257",1],
					"source" : ["obj-58",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-45",0],
					"source" : ["obj-257",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-58",0],
					"source" : ["obj-257",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-258",0],
					"source" : ["obj-46",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-258",1],
					"source" : ["obj-57",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-46",0],
					"source" : ["obj-258",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-57",0],
					"source" : ["obj-258",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-259",0],
					"source" : ["obj-46",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-259",1],
					"source" : ["obj-47",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-46",0],
					"source" : ["obj-259",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-47",0],
					"source" : ["obj-259",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-260",0],
					"source" : ["obj-46",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-260",1],
					"source" : ["obj-58",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-46",0],
					"source" : ["obj-260",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-58",0],
					"source" : ["obj-260",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-261",0],
					"source" : ["obj-46",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-261",1],
					"source" : ["obj-59",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-46",0],
					"source" : ["obj-261",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-59",0],
					"source" : ["obj-261",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-262",0],
					"source" : ["obj-47",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-262",1],
					"source" : ["obj-58",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-47",0],
					"source" : ["obj-262",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-58",0],
					"source" : ["obj-262",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-263",0],
					"source" : ["obj-47",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-263",1],
					"source" : ["obj-48",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-47",0],
					"source" : ["obj-263",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-48",0],
					"source" : ["obj-263",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-264",0],
					"source" : ["obj-47",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-264",1],
					"source" : ["obj-59",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-47",0],
					"source" : ["obj-264",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-59",0],
					"source" : ["obj-264",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-265",0],
					"source" : ["obj-47",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-265",1],
					"source" : ["obj-60",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-47",0],
					"source" : ["obj-265",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-60",0],
					"source" : ["obj-265",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-266",0],
					"source" : ["obj-48",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-266",1],
					"source" : ["obj-59",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-48",0],
					"source" : ["obj-266",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-59",0],
					"source" : ["obj-266",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-267",0],
					"source" : ["obj-48",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-267",1],
					"source" : ["obj-49",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-48",0],
					"source" : ["obj-267",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-49",0],
					"source" : ["obj-267",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-268",0],
					"source" : ["obj-48",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-268",1],
					"source" : ["obj-60",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-48",0],
					"source" : ["obj-268",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-60",0],
					"source" : ["obj-268",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-269",0],
					"source" : ["obj-48",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-269",1],
					"source" : ["obj-61",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-48",0],
					"source" : ["obj-269",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-61",0],
					"source" : ["obj-269",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-270",0],
					"source" : ["obj-49",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-270",1],
					"source" : ["obj-60",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-49",0],
					"source" : ["obj-270",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-60",0],
					"source" : ["obj-270",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-271",0],
					"source" : ["obj-49",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-271",1],
					"source" : ["obj-50",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-49",0],
					"source" : ["obj-271",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-50",0],
					"source" : ["obj-271",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-272",0],
					"source" : ["obj-49",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-272",1],
					"source" : ["obj-61",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-49",0],
					"source" : ["obj-272",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-61",0],
					"source" : ["obj-272",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-273",0],
					"source" : ["obj-49",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-273",1],
					"source" : ["obj-62",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-49",0],
					"source" : ["obj-273",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-62",0],
					"source" : ["obj-273",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-274",0],
					"source" : ["obj-50",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-274",1],
					"source" : ["obj-61",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-50",0],
					"source" : ["obj-274",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-61",0],
					"source" : ["obj-274",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-275",0],
					"source" : ["obj-50",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-275",1],
					"source" : ["obj-51",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-50",0],
					"source" : ["obj-275",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-51",0],
					"source" : ["obj-275",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-276",0],
					"source" : ["obj-50",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-276",1],
					"source" : ["obj-62",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-50",0],
					"source" : ["obj-276",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-62",0],
					"source" : ["obj-276",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-277",0],
					"source" : ["obj-50",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-277",1],
					"source" : ["obj-63",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-50",0],
					"source" : ["obj-277",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-63",0],
					"source" : ["obj-277",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-278",0],
					"source" : ["obj-51",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-278",1],
					"source" : ["obj-62",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-51",0],
					"source" : ["obj-278",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-62",0],
					"source" : ["obj-278",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-279",0],
					"source" : ["obj-51",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-279",1],
					"source" : ["obj-52",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-51",0],
					"source" : ["obj-279",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-52",0],
					"source" : ["obj-279",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-280",0],
					"source" : ["obj-51",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-280",1],
					"source" : ["obj-63",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-51",0],
					"source" : ["obj-280",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-63",0],
					"source" : ["obj-280",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-281",0],
					"source" : ["obj-51",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-281",1],
					"source" : ["obj-64",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-51",0],
					"source" : ["obj-281",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-64",0],
					"source" : ["obj-281",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-282",0],
					"source" : ["obj-52",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-282",1],
					"source" : ["obj-63",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-52",0],
					"source" : ["obj-282",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-63",0],
					"source" : ["obj-282",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-283",0],
					"source" : ["obj-52",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-283",1],
					"source" : ["obj-53",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-52",0],
					"source" : ["obj-283",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-53",0],
					"source" : ["obj-283",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-284",0],
					"source" : ["obj-52",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-284",1],
					"source" : ["obj-64",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-52",0],
					"source" : ["obj-284",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-64",0],
					"source" : ["obj-284",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-285",0],
					"source" : ["obj-52",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-285",1],
					"source" : ["obj-65",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-52",0],
					"source" : ["obj-285",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-65",0],
					"source" : ["obj-285",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-286",0],
					"source" : ["obj-53",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-286",1],
					"source" : ["obj-64",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-53",0],
					"source" : ["obj-286",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-64",0],
					"source" : ["obj-286",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-287",0],
					"source" : ["obj-53",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-287",1],
					"source" : ["obj-54",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-53",0],
					"source" : ["obj-287",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-54",0],
					"source" : ["obj-287",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-288",0],
					"source" : ["obj-53",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-288",1],
					"source" : ["obj-65",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-53",0],
					"source" : ["obj-288",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-65",0],
					"source" : ["obj-288",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-289",0],
					"source" : ["obj-53",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-289",1],
					"source" : ["obj-66",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-53",0],
					"source" : ["obj-289",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-66",0],
					"source" : ["obj-289",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-290",0],
					"source" : ["obj-54",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-290",1],
					"source" : ["obj-65",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-54",0],
					"source" : ["obj-290",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-65",0],
					"source" : ["obj-290",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-291",0],
					"source" : ["obj-54",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-291",1],
					"source" : ["obj-55",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-54",0],
					"source" : ["obj-291",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-55",0],
					"source" : ["obj-291",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-292",0],
					"source" : ["obj-54",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-292",1],
					"source" : ["obj-66",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-54",0],
					"source" : ["obj-292",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-66",0],
					"source" : ["obj-292",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-293",0],
					"source" : ["obj-54",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-293",1],
					"source" : ["obj-67",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-54",0],
					"source" : ["obj-293",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-67",0],
					"source" : ["obj-293",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-294",0],
					"source" : ["obj-55",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-294",1],
					"source" : ["obj-66",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-55",0],
					"source" : ["obj-294",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-66",0],
					"source" : ["obj-294",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-295",0],
					"source" : ["obj-55",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-295",1],
					"source" : ["obj-67",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-55",0],
					"source" : ["obj-295",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-67",0],
					"source" : ["obj-295",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-296",0],
					"source" : ["obj-56",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-296",1],
					"source" : ["obj-57",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-56",0],
					"source" : ["obj-296",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-57",0],
					"source" : ["obj-296",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-297",0],
					"source" : ["obj-56",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-297",1],
					"source" : ["obj-68",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-56",0],
					"source" : ["obj-297",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-68",0],
					"source" : ["obj-297",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-298",0],
					"source" : ["obj-56",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-298",1],
					"source" : ["obj-69",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-56",0],
					"source" : ["obj-298",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-69",0],
					"source" : ["obj-298",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-299",0],
					"source" : ["obj-57",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-299",1],
					"source" : ["obj-68",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-57",0],
					"source" : ["obj-299",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-68",0],
					"source" : ["obj-299",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-300",0],
					"source" : ["obj-57",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-300",1],
					"source" : ["obj-58",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-57",0],
					"source" : ["obj-300",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-58",0],
					"source" : ["obj-300",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-301",0],
					"source" : ["obj-57",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-301",1],
					"source" : ["obj-69",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-57",0],
					"source" : ["obj-301",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-69",0],
					"source" : ["obj-301",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-302",0],
					"source" : ["obj-57",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-302",1],
					"source" : ["obj-70",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-57",0],
					"source" : ["obj-302",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-70",0],
					"source" : ["obj-302",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-303",0],
					"source" : ["obj-58",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-303",1],
					"source" : ["obj-69",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-58",0],
					"source" : ["obj-303",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-69",0],
					"source" : ["obj-303",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-304",0],
					"source" : ["obj-58",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-304",1],
					"source" : ["obj-59",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-58",0],
					"source" : ["obj-304",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-59",0],
					"source" : ["obj-304",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-305",0],
					"source" : ["obj-58",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-305",1],
					"source" : ["obj-70",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-58",0],
					"source" : ["obj-305",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-70",0],
					"source" : ["obj-305",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-306",0],
					"source" : ["obj-58",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-306",1],
					"source" : ["obj-71",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-58",0],
					"source" : ["obj-306",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-71",0],
					"source" : ["obj-306",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-307",0],
					"source" : ["obj-59",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-307",1],
					"source" : ["obj-70",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-59",0],
					"source" : ["obj-307",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-70",0],
					"source" : ["obj-307",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-308",0],
					"source" : ["obj-59",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-308",1],
					"source" : ["obj-60",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-59",0],
					"source" : ["obj-308",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-60",0],
					"source" : ["obj-308",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-309",0],
					"source" : ["obj-59",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-309",1],
					"source" : ["obj-71",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-59",0],
					"source" : ["obj-309",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-71",0],
					"source" : ["obj-309",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-310",0],
					"source" : ["obj-59",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-310",1],
					"source" : ["obj-72",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-59",0],
					"source" : ["obj-310",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-72",0],
					"source" : ["obj-310",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-311",0],
					"source" : ["obj-60",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-311",1],
					"source" : ["obj-71",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-60",0],
					"source" : ["obj-311",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-71",0],
					"source" : ["obj-311",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-312",0],
					"source" : ["obj-60",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-312",1],
					"source" : ["obj-61",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-60",0],
					"source" : ["obj-312",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-61",0],
					"source" : ["obj-312",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-313",0],
					"source" : ["obj-60",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-313",1],
					"source" : ["obj-72",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-60",0],
					"source" : ["obj-313",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-72",0],
					"source" : ["obj-313",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-314",0],
					"source" : ["obj-60",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-314",1],
					"source" : ["obj-73",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-60",0],
					"source" : ["obj-314",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-73",0],
					"source" : ["obj-314",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-315",0],
					"source" : ["obj-61",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-315",1],
					"source" : ["obj-72",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-61",0],
					"source" : ["obj-315",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-72",0],
					"source" : ["obj-315",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-316",0],
					"source" : ["obj-61",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-316",1],
					"source" : ["obj-62",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-61",0],
					"source" : ["obj-316",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-62",0],
					"source" : ["obj-316",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-317",0],
					"source" : ["obj-61",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-317",1],
					"source" : ["obj-73",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-61",0],
					"source" : ["obj-317",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-73",0],
					"source" : ["obj-317",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-318",0],
					"source" : ["obj-61",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-318",1],
					"source" : ["obj-74",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-61",0],
					"source" : ["obj-318",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-74",0],
					"source" : ["obj-318",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-319",0],
					"source" : ["obj-62",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-319",1],
					"source" : ["obj-73",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-62",0],
					"source" : ["obj-319",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-73",0],
					"source" : ["obj-319",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-320",0],
					"source" : ["obj-62",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-320",1],
					"source" : ["obj-63",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-62",0],
					"source" : ["obj-320",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-63",0],
					"source" : ["obj-320",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-321",0],
					"source" : ["obj-62",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-321",1],
					"source" : ["obj-74",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-62",0],
					"source" : ["obj-321",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-74",0],
					"source" : ["obj-321",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-322",0],
					"source" : ["obj-62",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-322",1],
					"source" : ["obj-75",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-62",0],
					"source" : ["obj-322",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-75",0],
					"source" : ["obj-322",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-323",0],
					"source" : ["obj-63",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-323",1],
					"source" : ["obj-74",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-63",0],
					"source" : ["obj-323",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-74",0],
					"source" : ["obj-323",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-324",0],
					"source" : ["obj-63",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-324",1],
					"source" : ["obj-64",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-63",0],
					"source" : ["obj-324",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-64",0],
					"source" : ["obj-324",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-325",0],
					"source" : ["obj-63",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-325",1],
					"source" : ["obj-75",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-63",0],
					"source" : ["obj-325",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-75",0],
					"source" : ["obj-325",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-326",0],
					"source" : ["obj-63",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-326",1],
					"source" : ["obj-76",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-63",0],
					"source" : ["obj-326",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-76",0],
					"source" : ["obj-326",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-327",0],
					"source" : ["obj-64",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-327",1],
					"source" : ["obj-75",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-64",0],
					"source" : ["obj-327",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-75",0],
					"source" : ["obj-327",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-328",0],
					"source" : ["obj-64",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-328",1],
					"source" : ["obj-65",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-64",0],
					"source" : ["obj-328",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-65",0],
					"source" : ["obj-328",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-329",0],
					"source" : ["obj-64",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-329",1],
					"source" : ["obj-76",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-64",0],
					"source" : ["obj-329",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-76",0],
					"source" : ["obj-329",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-330",0],
					"source" : ["obj-64",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-330",1],
					"source" : ["obj-77",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-64",0],
					"source" : ["obj-330",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-77",0],
					"source" : ["obj-330",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-331",0],
					"source" : ["obj-65",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-331",1],
					"source" : ["obj-76",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-65",0],
					"source" : ["obj-331",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-76",0],
					"source" : ["obj-331",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-332",0],
					"source" : ["obj-65",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-332",1],
					"source" : ["obj-66",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-65",0],
					"source" : ["obj-332",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-66",0],
					"source" : ["obj-332",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-333",0],
					"source" : ["obj-65",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-333",1],
					"source" : ["obj-77",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-65",0],
					"source" : ["obj-333",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-77",0],
					"source" : ["obj-333",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-334",0],
					"source" : ["obj-65",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-334",1],
					"source" : ["obj-78",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-65",0],
					"source" : ["obj-334",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-78",0],
					"source" : ["obj-334",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-335",0],
					"source" : ["obj-66",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-335",1],
					"source" : ["obj-77",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-66",0],
					"source" : ["obj-335",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-77",0],
					"source" : ["obj-335",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-336",0],
					"source" : ["obj-66",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-336",1],
					"source" : ["obj-67",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-66",0],
					"source" : ["obj-336",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-67",0],
					"source" : ["obj-336",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-337",0],
					"source" : ["obj-66",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-337",1],
					"source" : ["obj-78",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-66",0],
					"source" : ["obj-337",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-78",0],
					"source" : ["obj-337",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-338",0],
					"source" : ["obj-66",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-338",1],
					"source" : ["obj-79",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-66",0],
					"source" : ["obj-338",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-79",0],
					"source" : ["obj-338",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-339",0],
					"source" : ["obj-67",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-339",1],
					"source" : ["obj-78",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-67",0],
					"source" : ["obj-339",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-78",0],
					"source" : ["obj-339",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-340",0],
					"source" : ["obj-67",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-340",1],
					"source" : ["obj-79",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-67",0],
					"source" : ["obj-340",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-79",0],
					"source" : ["obj-340",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-341",0],
					"source" : ["obj-68",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-341",1],
					"source" : ["obj-69",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-68",0],
					"source" : ["obj-341",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-69",0],
					"source" : ["obj-341",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-342",0],
					"source" : ["obj-68",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-342",1],
					"source" : ["obj-80",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-68",0],
					"source" : ["obj-342",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-80",0],
					"source" : ["obj-342",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-343",0],
					"source" : ["obj-68",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-343",1],
					"source" : ["obj-81",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-68",0],
					"source" : ["obj-343",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-81",0],
					"source" : ["obj-343",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-344",0],
					"source" : ["obj-69",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-344",1],
					"source" : ["obj-80",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-69",0],
					"source" : ["obj-344",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-80",0],
					"source" : ["obj-344",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-345",0],
					"source" : ["obj-69",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-345",1],
					"source" : ["obj-70",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-69",0],
					"source" : ["obj-345",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-70",0],
					"source" : ["obj-345",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-346",0],
					"source" : ["obj-69",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-346",1],
					"source" : ["obj-81",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-69",0],
					"source" : ["obj-346",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-81",0],
					"source" : ["obj-346",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-347",0],
					"source" : ["obj-69",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-347",1],
					"source" : ["obj-82",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-69",0],
					"source" : ["obj-347",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-82",0],
					"source" : ["obj-347",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-348",0],
					"source" : ["obj-70",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-348",1],
					"source" : ["obj-81",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-70",0],
					"source" : ["obj-348",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-81",0],
					"source" : ["obj-348",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-349",0],
					"source" : ["obj-70",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-349",1],
					"source" : ["obj-71",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-70",0],
					"source" : ["obj-349",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-71",0],
					"source" : ["obj-349",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-350",0],
					"source" : ["obj-70",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-350",1],
					"source" : ["obj-82",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-70",0],
					"source" : ["obj-350",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-82",0],
					"source" : ["obj-350",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-351",0],
					"source" : ["obj-70",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-351",1],
					"source" : ["obj-83",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-70",0],
					"source" : ["obj-351",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-83",0],
					"source" : ["obj-351",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-352",0],
					"source" : ["obj-71",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-352",1],
					"source" : ["obj-82",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-71",0],
					"source" : ["obj-352",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-82",0],
					"source" : ["obj-352",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-353",0],
					"source" : ["obj-71",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-353",1],
					"source" : ["obj-72",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-71",0],
					"source" : ["obj-353",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-72",0],
					"source" : ["obj-353",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-354",0],
					"source" : ["obj-71",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-354",1],
					"source" : ["obj-83",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-71",0],
					"source" : ["obj-354",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-83",0],
					"source" : ["obj-354",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-355",0],
					"source" : ["obj-71",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-355",1],
					"source" : ["obj-84",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-71",0],
					"source" : ["obj-355",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-84",0],
					"source" : ["obj-355",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-356",0],
					"source" : ["obj-72",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-356",1],
					"source" : ["obj-83",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-72",0],
					"source" : ["obj-356",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-83",0],
					"source" : ["obj-356",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-357",0],
					"source" : ["obj-72",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-357",1],
					"source" : ["obj-73",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-72",0],
					"source" : ["obj-357",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-73",0],
					"source" : ["obj-357",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-358",0],
					"source" : ["obj-72",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-358",1],
					"source" : ["obj-84",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-72",0],
					"source" : ["obj-358",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-84",0],
					"source" : ["obj-358",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-359",0],
					"source" : ["obj-72",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-359",1],
					"source" : ["obj-85",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-72",0],
					"source" : ["obj-359",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-85",0],
					"source" : ["obj-359",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-360",0],
					"source" : ["obj-73",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-360",1],
					"source" : ["obj-84",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-73",0],
					"source" : ["obj-360",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-84",0],
					"source" : ["obj-360",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-361",0],
					"source" : ["obj-73",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-361",1],
					"source" : ["obj-74",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-73",0],
					"source" : ["obj-361",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-74",0],
					"source" : ["obj-361",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-362",0],
					"source" : ["obj-73",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-362",1],
					"source" : ["obj-85",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-73",0],
					"source" : ["obj-362",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-85",0],
					"source" : ["obj-362",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-363",0],
					"source" : ["obj-73",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-363",1],
					"source" : ["obj-86",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-73",0],
					"source" : ["obj-363",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-86",0],
					"source" : ["obj-363",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-364",0],
					"source" : ["obj-74",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-364",1],
					"source" : ["obj-85",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-74",0],
					"source" : ["obj-364",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-85",0],
					"source" : ["obj-364",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-365",0],
					"source" : ["obj-74",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-365",1],
					"source" : ["obj-75",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-74",0],
					"source" : ["obj-365",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-75",0],
					"source" : ["obj-365",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-366",0],
					"source" : ["obj-74",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-366",1],
					"source" : ["obj-86",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-74",0],
					"source" : ["obj-366",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-86",0],
					"source" : ["obj-366",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-367",0],
					"source" : ["obj-74",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-367",1],
					"source" : ["obj-87",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-74",0],
					"source" : ["obj-367",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-87",0],
					"source" : ["obj-367",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-368",0],
					"source" : ["obj-75",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-368",1],
					"source" : ["obj-86",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-75",0],
					"source" : ["obj-368",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-86",0],
					"source" : ["obj-368",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-369",0],
					"source" : ["obj-75",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-369",1],
					"source" : ["obj-76",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-75",0],
					"source" : ["obj-369",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-76",0],
					"source" : ["obj-369",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-370",0],
					"source" : ["obj-75",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-370",1],
					"source" : ["obj-87",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-75",0],
					"source" : ["obj-370",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-87",0],
					"source" : ["obj-370",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-371",0],
					"source" : ["obj-75",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-371",1],
					"source" : ["obj-88",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-75",0],
					"source" : ["obj-371",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-88",0],
					"source" : ["obj-371",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-372",0],
					"source" : ["obj-76",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-372",1],
					"source" : ["obj-87",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-76",0],
					"source" : ["obj-372",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-87",0],
					"source" : ["obj-372",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-373",0],
					"source" : ["obj-76",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-373",1],
					"source" : ["obj-77",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-76",0],
					"source" : ["obj-373",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-77",0],
					"source" : ["obj-373",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-374",0],
					"source" : ["obj-76",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-374",1],
					"source" : ["obj-88",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-76",0],
					"source" : ["obj-374",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-88",0],
					"source" : ["obj-374",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-375",0],
					"source" : ["obj-76",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-375",1],
					"source" : ["obj-89",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-76",0],
					"source" : ["obj-375",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-89",0],
					"source" : ["obj-375",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-376",0],
					"source" : ["obj-77",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-376",1],
					"source" : ["obj-88",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-77",0],
					"source" : ["obj-376",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-88",0],
					"source" : ["obj-376",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-377",0],
					"source" : ["obj-77",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-377",1],
					"source" : ["obj-78",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-77",0],
					"source" : ["obj-377",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-78",0],
					"source" : ["obj-377",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-378",0],
					"source" : ["obj-77",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-378",1],
					"source" : ["obj-89",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-77",0],
					"source" : ["obj-378",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-89",0],
					"source" : ["obj-378",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-379",0],
					"source" : ["obj-77",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-379",1],
					"source" : ["obj-90",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-77",0],
					"source" : ["obj-379",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-90",0],
					"source" : ["obj-379",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-380",0],
					"source" : ["obj-78",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-380",1],
					"source" : ["obj-89",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-78",0],
					"source" : ["obj-380",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-89",0],
					"source" : ["obj-380",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-381",0],
					"source" : ["obj-78",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-381",1],
					"source" : ["obj-79",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-78",0],
					"source" : ["obj-381",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-79",0],
					"source" : ["obj-381",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-382",0],
					"source" : ["obj-78",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-382",1],
					"source" : ["obj-90",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-78",0],
					"source" : ["obj-382",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-90",0],
					"source" : ["obj-382",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-383",0],
					"source" : ["obj-78",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-383",1],
					"source" : ["obj-91",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-78",0],
					"source" : ["obj-383",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-91",0],
					"source" : ["obj-383",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-384",0],
					"source" : ["obj-79",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-384",1],
					"source" : ["obj-90",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-79",0],
					"source" : ["obj-384",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-90",0],
					"source" : ["obj-384",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-385",0],
					"source" : ["obj-79",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-385",1],
					"source" : ["obj-91",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-79",0],
					"source" : ["obj-385",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-91",0],
					"source" : ["obj-385",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-386",0],
					"source" : ["obj-80",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-386",1],
					"source" : ["obj-81",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-80",0],
					"source" : ["obj-386",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-81",0],
					"source" : ["obj-386",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-387",0],
					"source" : ["obj-80",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-387",1],
					"source" : ["obj-92",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-80",0],
					"source" : ["obj-387",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-92",0],
					"source" : ["obj-387",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-388",0],
					"source" : ["obj-80",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-388",1],
					"source" : ["obj-93",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-80",0],
					"source" : ["obj-388",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-93",0],
					"source" : ["obj-388",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-389",0],
					"source" : ["obj-81",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-389",1],
					"source" : ["obj-92",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-81",0],
					"source" : ["obj-389",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-92",0],
					"source" : ["obj-389",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-390",0],
					"source" : ["obj-81",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-390",1],
					"source" : ["obj-82",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-81",0],
					"source" : ["obj-390",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-82",0],
					"source" : ["obj-390",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-391",0],
					"source" : ["obj-81",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-391",1],
					"source" : ["obj-93",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-81",0],
					"source" : ["obj-391",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-93",0],
					"source" : ["obj-391",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-392",0],
					"source" : ["obj-81",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-392",1],
					"source" : ["obj-94",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-81",0],
					"source" : ["obj-392",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-94",0],
					"source" : ["obj-392",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-393",0],
					"source" : ["obj-82",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-393",1],
					"source" : ["obj-93",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-82",0],
					"source" : ["obj-393",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-93",0],
					"source" : ["obj-393",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-394",0],
					"source" : ["obj-82",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-394",1],
					"source" : ["obj-83",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-82",0],
					"source" : ["obj-394",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-83",0],
					"source" : ["obj-394",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-395",0],
					"source" : ["obj-82",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-395",1],
					"source" : ["obj-94",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-82",0],
					"source" : ["obj-395",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-94",0],
					"source" : ["obj-395",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-396",0],
					"source" : ["obj-82",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-396",1],
					"source" : ["obj-95",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-82",0],
					"source" : ["obj-396",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-95",0],
					"source" : ["obj-396",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-397",0],
					"source" : ["obj-83",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-397",1],
					"source" : ["obj-94",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-83",0],
					"source" : ["obj-397",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-94",0],
					"source" : ["obj-397",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-398",0],
					"source" : ["obj-83",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-398",1],
					"source" : ["obj-84",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-83",0],
					"source" : ["obj-398",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-84",0],
					"source" : ["obj-398",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-399",0],
					"source" : ["obj-83",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-399",1],
					"source" : ["obj-95",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-83",0],
					"source" : ["obj-399",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-95",0],
					"source" : ["obj-399",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-400",0],
					"source" : ["obj-83",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-400",1],
					"source" : ["obj-96",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-83",0],
					"source" : ["obj-400",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-96",0],
					"source" : ["obj-400",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-401",0],
					"source" : ["obj-84",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-401",1],
					"source" : ["obj-95",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-84",0],
					"source" : ["obj-401",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-95",0],
					"source" : ["obj-401",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-402",0],
					"source" : ["obj-84",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-402",1],
					"source" : ["obj-85",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-84",0],
					"source" : ["obj-402",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-85",0],
					"source" : ["obj-402",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-403",0],
					"source" : ["obj-84",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-403",1],
					"source" : ["obj-96",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-84",0],
					"source" : ["obj-403",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-96",0],
					"source" : ["obj-403",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-404",0],
					"source" : ["obj-84",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-404",1],
					"source" : ["obj-97",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-84",0],
					"source" : ["obj-404",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-97",0],
					"source" : ["obj-404",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-405",0],
					"source" : ["obj-85",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-405",1],
					"source" : ["obj-96",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-85",0],
					"source" : ["obj-405",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-96",0],
					"source" : ["obj-405",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-406",0],
					"source" : ["obj-85",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-406",1],
					"source" : ["obj-86",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-85",0],
					"source" : ["obj-406",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-86",0],
					"source" : ["obj-406",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-407",0],
					"source" : ["obj-85",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-407",1],
					"source" : ["obj-97",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-85",0],
					"source" : ["obj-407",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-97",0],
					"source" : ["obj-407",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-408",0],
					"source" : ["obj-85",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-408",1],
					"source" : ["obj-98",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-85",0],
					"source" : ["obj-408",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-98",0],
					"source" : ["obj-408",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-409",0],
					"source" : ["obj-86",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-409",1],
					"source" : ["obj-97",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-86",0],
					"source" : ["obj-409",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-97",0],
					"source" : ["obj-409",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-410",0],
					"source" : ["obj-86",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-410",1],
					"source" : ["obj-87",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-86",0],
					"source" : ["obj-410",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-87",0],
					"source" : ["obj-410",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-411",0],
					"source" : ["obj-86",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-411",1],
					"source" : ["obj-98",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-86",0],
					"source" : ["obj-411",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-98",0],
					"source" : ["obj-411",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-412",0],
					"source" : ["obj-86",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-412",1],
					"source" : ["obj-99",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-86",0],
					"source" : ["obj-412",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-99",0],
					"source" : ["obj-412",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-413",0],
					"source" : ["obj-87",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-413",1],
					"source" : ["obj-98",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-87",0],
					"source" : ["obj-413",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-98",0],
					"source" : ["obj-413",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-414",0],
					"source" : ["obj-87",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-414",1],
					"source" : ["obj-88",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-87",0],
					"source" : ["obj-414",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-88",0],
					"source" : ["obj-414",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-415",0],
					"source" : ["obj-87",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-415",1],
					"source" : ["obj-99",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-87",0],
					"source" : ["obj-415",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-99",0],
					"source" : ["obj-415",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-416",0],
					"source" : ["obj-87",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-416",1],
					"source" : ["obj-100",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-87",0],
					"source" : ["obj-416",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-100",0],
					"source" : ["obj-416",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-417",0],
					"source" : ["obj-88",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-417",1],
					"source" : ["obj-99",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-88",0],
					"source" : ["obj-417",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-99",0],
					"source" : ["obj-417",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-418",0],
					"source" : ["obj-88",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-418",1],
					"source" : ["obj-89",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-88",0],
					"source" : ["obj-418",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-89",0],
					"source" : ["obj-418",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-419",0],
					"source" : ["obj-88",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-419",1],
					"source" : ["obj-100",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-88",0],
					"source" : ["obj-419",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-100",0],
					"source" : ["obj-419",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-420",0],
					"source" : ["obj-88",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-420",1],
					"source" : ["obj-101",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-88",0],
					"source" : ["obj-420",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-101",0],
					"source" : ["obj-420",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-421",0],
					"source" : ["obj-89",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-421",1],
					"source" : ["obj-100",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-89",0],
					"source" : ["obj-421",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-100",0],
					"source" : ["obj-421",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-422",0],
					"source" : ["obj-89",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-422",1],
					"source" : ["obj-90",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-89",0],
					"source" : ["obj-422",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-90",0],
					"source" : ["obj-422",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-423",0],
					"source" : ["obj-89",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-423",1],
					"source" : ["obj-101",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-89",0],
					"source" : ["obj-423",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-101",0],
					"source" : ["obj-423",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-424",0],
					"source" : ["obj-89",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-424",1],
					"source" : ["obj-102",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-89",0],
					"source" : ["obj-424",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-102",0],
					"source" : ["obj-424",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-425",0],
					"source" : ["obj-90",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-425",1],
					"source" : ["obj-101",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-90",0],
					"source" : ["obj-425",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-101",0],
					"source" : ["obj-425",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-426",0],
					"source" : ["obj-90",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-426",1],
					"source" : ["obj-91",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-90",0],
					"source" : ["obj-426",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-91",0],
					"source" : ["obj-426",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-427",0],
					"source" : ["obj-90",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-427",1],
					"source" : ["obj-102",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-90",0],
					"source" : ["obj-427",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-102",0],
					"source" : ["obj-427",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-428",0],
					"source" : ["obj-90",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-428",1],
					"source" : ["obj-103",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-90",0],
					"source" : ["obj-428",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-103",0],
					"source" : ["obj-428",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-429",0],
					"source" : ["obj-91",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-429",1],
					"source" : ["obj-102",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-91",0],
					"source" : ["obj-429",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-102",0],
					"source" : ["obj-429",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-430",0],
					"source" : ["obj-91",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-430",1],
					"source" : ["obj-103",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-91",0],
					"source" : ["obj-430",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-103",0],
					"source" : ["obj-430",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-431",0],
					"source" : ["obj-92",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-431",1],
					"source" : ["obj-93",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-92",0],
					"source" : ["obj-431",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-93",0],
					"source" : ["obj-431",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-432",0],
					"source" : ["obj-92",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-432",1],
					"source" : ["obj-104",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-92",0],
					"source" : ["obj-432",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-104",0],
					"source" : ["obj-432",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-433",0],
					"source" : ["obj-92",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-433",1],
					"source" : ["obj-105",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-92",0],
					"source" : ["obj-433",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-105",0],
					"source" : ["obj-433",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-434",0],
					"source" : ["obj-93",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-434",1],
					"source" : ["obj-104",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-93",0],
					"source" : ["obj-434",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-104",0],
					"source" : ["obj-434",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-435",0],
					"source" : ["obj-93",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-435",1],
					"source" : ["obj-94",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-93",0],
					"source" : ["obj-435",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-94",0],
					"source" : ["obj-435",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-436",0],
					"source" : ["obj-93",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-436",1],
					"source" : ["obj-105",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-93",0],
					"source" : ["obj-436",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-105",0],
					"source" : ["obj-436",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-437",0],
					"source" : ["obj-93",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-437",1],
					"source" : ["obj-106",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-93",0],
					"source" : ["obj-437",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-106",0],
					"source" : ["obj-437",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-438",0],
					"source" : ["obj-94",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-438",1],
					"source" : ["obj-105",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-94",0],
					"source" : ["obj-438",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-105",0],
					"source" : ["obj-438",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-439",0],
					"source" : ["obj-94",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-439",1],
					"source" : ["obj-95",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-94",0],
					"source" : ["obj-439",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-95",0],
					"source" : ["obj-439",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-440",0],
					"source" : ["obj-94",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-440",1],
					"source" : ["obj-106",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-94",0],
					"source" : ["obj-440",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-106",0],
					"source" : ["obj-440",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-441",0],
					"source" : ["obj-94",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-441",1],
					"source" : ["obj-107",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-94",0],
					"source" : ["obj-441",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-107",0],
					"source" : ["obj-441",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-442",0],
					"source" : ["obj-95",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-442",1],
					"source" : ["obj-106",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-95",0],
					"source" : ["obj-442",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-106",0],
					"source" : ["obj-442",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-443",0],
					"source" : ["obj-95",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-443",1],
					"source" : ["obj-96",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-95",0],
					"source" : ["obj-443",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-96",0],
					"source" : ["obj-443",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-444",0],
					"source" : ["obj-95",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-444",1],
					"source" : ["obj-107",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-95",0],
					"source" : ["obj-444",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-107",0],
					"source" : ["obj-444",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-445",0],
					"source" : ["obj-95",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-445",1],
					"source" : ["obj-108",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-95",0],
					"source" : ["obj-445",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-108",0],
					"source" : ["obj-445",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-446",0],
					"source" : ["obj-96",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-446",1],
					"source" : ["obj-107",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-96",0],
					"source" : ["obj-446",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-107",0],
					"source" : ["obj-446",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-447",0],
					"source" : ["obj-96",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-447",1],
					"source" : ["obj-97",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-96",0],
					"source" : ["obj-447",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-97",0],
					"source" : ["obj-447",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-448",0],
					"source" : ["obj-96",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-448",1],
					"source" : ["obj-108",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-96",0],
					"source" : ["obj-448",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-108",0],
					"source" : ["obj-448",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-449",0],
					"source" : ["obj-96",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-449",1],
					"source" : ["obj-109",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-96",0],
					"source" : ["obj-449",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-109",0],
					"source" : ["obj-449",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-450",0],
					"source" : ["obj-97",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-450",1],
					"source" : ["obj-108",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-97",0],
					"source" : ["obj-450",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-108",0],
					"source" : ["obj-450",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-451",0],
					"source" : ["obj-97",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-451",1],
					"source" : ["obj-98",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-97",0],
					"source" : ["obj-451",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-98",0],
					"source" : ["obj-451",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-452",0],
					"source" : ["obj-97",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-452",1],
					"source" : ["obj-109",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-97",0],
					"source" : ["obj-452",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-109",0],
					"source" : ["obj-452",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-453",0],
					"source" : ["obj-97",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-453",1],
					"source" : ["obj-110",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-97",0],
					"source" : ["obj-453",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-110",0],
					"source" : ["obj-453",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-454",0],
					"source" : ["obj-98",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-454",1],
					"source" : ["obj-109",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-98",0],
					"source" : ["obj-454",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-109",0],
					"source" : ["obj-454",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-455",0],
					"source" : ["obj-98",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-455",1],
					"source" : ["obj-99",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-98",0],
					"source" : ["obj-455",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-99",0],
					"source" : ["obj-455",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-456",0],
					"source" : ["obj-98",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-456",1],
					"source" : ["obj-110",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-98",0],
					"source" : ["obj-456",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-110",0],
					"source" : ["obj-456",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-457",0],
					"source" : ["obj-98",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-457",1],
					"source" : ["obj-111",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-98",0],
					"source" : ["obj-457",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-111",0],
					"source" : ["obj-457",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-458",0],
					"source" : ["obj-99",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-458",1],
					"source" : ["obj-110",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-99",0],
					"source" : ["obj-458",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-110",0],
					"source" : ["obj-458",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-459",0],
					"source" : ["obj-99",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-459",1],
					"source" : ["obj-100",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-99",0],
					"source" : ["obj-459",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-100",0],
					"source" : ["obj-459",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-460",0],
					"source" : ["obj-99",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-460",1],
					"source" : ["obj-111",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-99",0],
					"source" : ["obj-460",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-111",0],
					"source" : ["obj-460",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-461",0],
					"source" : ["obj-99",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-461",1],
					"source" : ["obj-112",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-99",0],
					"source" : ["obj-461",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-112",0],
					"source" : ["obj-461",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-462",0],
					"source" : ["obj-100",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-462",1],
					"source" : ["obj-111",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-100",0],
					"source" : ["obj-462",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-111",0],
					"source" : ["obj-462",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-463",0],
					"source" : ["obj-100",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-463",1],
					"source" : ["obj-101",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-100",0],
					"source" : ["obj-463",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-101",0],
					"source" : ["obj-463",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-464",0],
					"source" : ["obj-100",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-464",1],
					"source" : ["obj-112",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-100",0],
					"source" : ["obj-464",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-112",0],
					"source" : ["obj-464",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-465",0],
					"source" : ["obj-100",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-465",1],
					"source" : ["obj-113",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-100",0],
					"source" : ["obj-465",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-113",0],
					"source" : ["obj-465",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-466",0],
					"source" : ["obj-101",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-466",1],
					"source" : ["obj-112",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-101",0],
					"source" : ["obj-466",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-112",0],
					"source" : ["obj-466",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-467",0],
					"source" : ["obj-101",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-467",1],
					"source" : ["obj-102",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-101",0],
					"source" : ["obj-467",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-102",0],
					"source" : ["obj-467",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-468",0],
					"source" : ["obj-101",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-468",1],
					"source" : ["obj-113",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-101",0],
					"source" : ["obj-468",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-113",0],
					"source" : ["obj-468",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-469",0],
					"source" : ["obj-101",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-469",1],
					"source" : ["obj-114",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-101",0],
					"source" : ["obj-469",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-114",0],
					"source" : ["obj-469",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-470",0],
					"source" : ["obj-102",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-470",1],
					"source" : ["obj-113",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-102",0],
					"source" : ["obj-470",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-113",0],
					"source" : ["obj-470",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-471",0],
					"source" : ["obj-102",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-471",1],
					"source" : ["obj-103",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-102",0],
					"source" : ["obj-471",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-103",0],
					"source" : ["obj-471",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-472",0],
					"source" : ["obj-102",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-472",1],
					"source" : ["obj-114",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-102",0],
					"source" : ["obj-472",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-114",0],
					"source" : ["obj-472",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-473",0],
					"source" : ["obj-102",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-473",1],
					"source" : ["obj-115",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-102",0],
					"source" : ["obj-473",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-115",0],
					"source" : ["obj-473",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-474",0],
					"source" : ["obj-103",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-474",1],
					"source" : ["obj-114",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-103",0],
					"source" : ["obj-474",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-114",0],
					"source" : ["obj-474",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-475",0],
					"source" : ["obj-103",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-475",1],
					"source" : ["obj-115",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-103",0],
					"source" : ["obj-475",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-115",0],
					"source" : ["obj-475",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-476",0],
					"source" : ["obj-104",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-476",1],
					"source" : ["obj-105",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-104",0],
					"source" : ["obj-476",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-105",0],
					"source" : ["obj-476",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-477",0],
					"source" : ["obj-105",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-477",1],
					"source" : ["obj-106",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-105",0],
					"source" : ["obj-477",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-106",0],
					"source" : ["obj-477",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-478",0],
					"source" : ["obj-106",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-478",1],
					"source" : ["obj-107",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-106",0],
					"source" : ["obj-478",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-107",0],
					"source" : ["obj-478",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-479",0],
					"source" : ["obj-107",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-479",1],
					"source" : ["obj-108",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-107",0],
					"source" : ["obj-479",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-108",0],
					"source" : ["obj-479",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-480",0],
					"source" : ["obj-108",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-480",1],
					"source" : ["obj-109",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-108",0],
					"source" : ["obj-480",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-109",0],
					"source" : ["obj-480",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-481",0],
					"source" : ["obj-109",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-481",1],
					"source" : ["obj-110",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-109",0],
					"source" : ["obj-481",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-110",0],
					"source" : ["obj-481",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-482",0],
					"source" : ["obj-110",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-482",1],
					"source" : ["obj-111",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-110",0],
					"source" : ["obj-482",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-111",0],
					"source" : ["obj-482",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-483",0],
					"source" : ["obj-111",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-483",1],
					"source" : ["obj-112",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-111",0],
					"source" : ["obj-483",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-112",0],
					"source" : ["obj-483",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-484",0],
					"source" : ["obj-112",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-484",1],
					"source" : ["obj-113",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-112",0],
					"source" : ["obj-484",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-113",0],
					"source" : ["obj-484",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-485",0],
					"source" : ["obj-113",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-485",1],
					"source" : ["obj-114",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-113",0],
					"source" : ["obj-485",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-114",0],
					"source" : ["obj-485",1]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-486",0],
					"source" : ["obj-114",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-486",1],
					"source" : ["obj-115",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-114",0],
					"source" : ["obj-486",0]
				}
			},
			{
				"patchline" : {
					"destination" : ["obj-115",0],
					"source" : ["obj-486",1]
				}
			}
		],
		"rect" : [40.0,80.0,1200.0,800.0]
	}
}
