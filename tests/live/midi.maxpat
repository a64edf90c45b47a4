{"patcher":{"boxes":[
{"box":{"id":"in","maxclass":"newobj","text":"notein"}},
{"box":{"id":"pk","maxclass":"newobj","text":"pack 0 0 0"}},
{"box":{"id":"show","maxclass":"newobj","text":"print note"}},
{"box":{"id":"ro","maxclass":"newobj","text":"r out"}},
{"box":{"id":"no","maxclass":"newobj","text":"noteout"}},
{"box":{"id":"rc","maxclass":"newobj","text":"r ctl"}},
{"box":{"id":"co","maxclass":"newobj","text":"ctlout 7 2"}},
{"box":{"id":"rr","maxclass":"newobj","text":"r raw"}},
{"box":{"id":"mo","maxclass":"newobj","text":"midiout"}}
],"lines":[
{"patchline":{"source":["in",0],"destination":["pk",0]}},
{"patchline":{"source":["in",1],"destination":["pk",1]}},
{"patchline":{"source":["in",2],"destination":["pk",2]}},
{"patchline":{"source":["pk",0],"destination":["show",0]}},
{"patchline":{"source":["ro",0],"destination":["no",0]}},
{"patchline":{"source":["rc",0],"destination":["co",0]}},
{"patchline":{"source":["rr",0],"destination":["mo",0]}}
]}}
