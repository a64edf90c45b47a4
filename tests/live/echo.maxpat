{"patcher":{"boxes":[
{"box":{"id":"in","maxclass":"newobj","text":"r ping"}},
{"box":{"id":"tag","maxclass":"newobj","text":"prepend /pong"}},
{"box":{"id":"out","maxclass":"newobj","text":"udpsend 127.0.0.1 PONG_PORT"}},
{"box":{"id":"udp","maxclass":"newobj","text":"udpreceive UDP_PORT"}},
{"box":{"id":"show","maxclass":"newobj","text":"print udp"}}
],"lines":[
{"patchline":{"source":["in",0],"destination":["tag",0]}},
{"patchline":{"source":["tag",0],"destination":["out",0]}},
{"patchline":{"source":["udp",0],"destination":["show",0]}}
]}}
