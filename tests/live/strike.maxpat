{"patcher":{"boxes":[
{"box":{"id":"in","maxclass":"newobj","text":"r note"}},
{"box":{"id":"show","maxclass":"newobj","text":"print note"}},
{"box":{"id":"tick","maxclass":"newobj","text":"metro 5 @active 1"}},
{"box":{"id":"count","maxclass":"newobj","text":"counter"}}
],"lines":[
{"patchline":{"source":["in",0],"destination":["show",0]}},
{"patchline":{"source":["tick",0],"destination":["count",0]}}
]}}
