# Writes data/rigs/tornado.toml, the Tornado's cut-out rig: its hatching, resting, hit, run, fall and
# end-of-day clips start from the Emerald's (the two babies are built alike), its own are the
# wind-up, the flapping, the tired slump and the bite. Run from the repository: python3 tools/rigs/tornado_rig.py
import tomllib, re
src = tomllib.load(open('data/rigs/emerald.toml','rb'))
DEF = [  # (path, component, property, default)
 ('', None, 'scale.x', 0.9), ('', None, 'scale.y', 0.9),
 ('Body', None, 'position.x', -0.04), ('Body', None, 'position.y', 0.08), ('Body', None, 'rotation.z', 0.0),
 ('Body', None, 'scale.x', 1.0), ('Body', None, 'scale.y', 1.0),
 ('Body/Head', None, 'position.x', 0.1), ('Body/Head', None, 'position.y', 0.44), ('Body/Head', None, 'rotation.z', 0.0),
 ('Body/Head/Jaw', None, 'rotation.z', 0.0),
 ('Body/Head/Eye', 'SpriteRenderer', 'sprite', 'dragons/ruby_eye'),
 ('Body/WingFront', None, 'rotation.z', 0.0), ('Body/WingBack', None, 'rotation.z', 22.0),
 ('Body/Tail', None, 'rotation.z', 0.0),
 ('LegFront', None, 'rotation.z', 0.0), ('LegBack', None, 'rotation.z', 0.0),
 ('LegFront', None, 'position.y', 0.14), ('LegBack', None, 'position.y', 0.14),
 ('Shadow', None, 'scale.x', 1.0), ('Flash', None, 'active', False),
 ('Body/Head/Puff', None, 'active', False), ('Body/Head/Puff', None, 'scale.x', 0.35), ('Body/Head/Puff', None, 'scale.y', 0.35),
]
def key(c): return (c.get('path',''), c.get('component'), c['property'])
def fmt(v):
    if isinstance(v,bool): return 'true' if v else 'false'
    if isinstance(v,str): return '"%s"'%v
    return repr(float(v))
def curve(c):
    parts=[]
    if c.get('path'): parts.append('path = "%s"'%c['path'])
    if c.get('component'): parts.append('component = "%s"'%c['component'])
    parts.append('property = "%s"'%c['property'])
    keys=', '.join('[%s, %s]'%(fmt(t),fmt(v)) for t,v in c['keys'])
    parts.append('keys = [%s]'%keys)
    return '    { ' + ', '.join(parts) + ' },'
def clip(name, length, curves, events=(), comment=None):
    have={key(c) for c in curves}
    full=list(curves)
    for p,comp,prop,d in DEF:
        k=(p,comp,prop)
        if k not in have:
            c={'path':p,'property':prop,'keys':[[0.0,d]]}
            if comp: c['component']=comp
            full.append(c)
    out=[]
    if comment: out.append('# '+comment)
    out.append('[clips.%s]'%name); out.append('length = %s'%length); out.append('curves = [')
    out += [curve(c) for c in full]
    out.append(']')
    if events:
        out.append('events = [')
        for t,f in events: out.append('    { time = %s, function = "%s" },'%(t,f))
        out.append(']')
    return '\n'.join(out)
def reuse(name):
    c=src['clips'][name]
    curves=[]
    for cv in c['curves']:
        if cv.get('path')=='Body/Head/Spew': continue
        cv=dict(cv)
        cv['keys']=[[t, ('dragons/tornado_eye_tired' if v=='dragons/emerald_eye_sad' else v)] for t,v in cv['keys']]
        curves.append(cv)
    ev=[(e['time'],e['function']) for e in c.get('events',[])]
    return clip(name, c['length'], curves, ev)
def C(path, prop, keys, comp=None):
    d={'path':path,'property':prop,'keys':keys}
    if comp: d['component']=comp
    return d
clips=[]
for n in ('birth','idle','hit','run','dead','win'): clips.append(reuse(n))
# fail: emerald's, with the tired eye for the sad one
clips.append(reuse('fail'))
clips.append(clip('flapStart', 0.35, [
  C('Body','position.y',[[0.0,0.08],[0.15,0.14],[0.3,0.1],[0.35,0.1]]),
  C('Body','rotation.z',[[0.0,0.0],[0.3,-6.0]]),
  C('Body/Head','rotation.z',[[0.0,0.0],[0.15,6.0],[0.3,-6.0]]),
  C('Body/Head/Jaw','rotation.z',[[0.0,0.0],[0.3,-10.0]]),
  C('Body/WingFront','rotation.z',[[0.0,0.0],[0.15,70.0],[0.3,-30.0],[0.35,-20.0]]),
  C('Body/WingBack','rotation.z',[[0.0,22.0],[0.15,88.0],[0.3,-8.0],[0.35,2.0]]),
  C('Body/Tail','rotation.z',[[0.0,0.0],[0.3,-10.0]]),
  C('LegFront','position.y',[[0.0,0.14],[0.15,0.19],[0.3,0.16]]),
  C('LegBack','position.y',[[0.0,0.14],[0.15,0.19],[0.3,0.16]]),
  C('Shadow','scale.x',[[0.0,1.0],[0.15,0.88],[0.3,0.95]]),
], [(0.02,'AnimationPlayAttackVoice'),(0.3,'AnimationAttackEvent_1')],
 "The wind-up: it rears, its wings sweep up high and come down hard, and the first gust goes (the wind's\n# release); then it keeps beating in \"flap\"."))
clips.append(clip('flap', 0.4, [
  C('Body','position.y',[[0.0,0.1],[0.1,0.14],[0.2,0.1],[0.3,0.14],[0.4,0.1]]),
  C('Body','rotation.z',[[0.0,-6.0]]),
  C('Body/Head','rotation.z',[[0.0,-6.0],[0.2,-3.0],[0.4,-6.0]]),
  C('Body/Head/Jaw','rotation.z',[[0.0,-10.0]]),
  C('Body/WingFront','rotation.z',[[0.0,-20.0],[0.1,60.0],[0.2,-30.0],[0.3,60.0],[0.4,-20.0]]),
  C('Body/WingBack','rotation.z',[[0.0,2.0],[0.1,80.0],[0.2,-8.0],[0.3,80.0],[0.4,2.0]]),
  C('Body/Tail','rotation.z',[[0.0,-10.0],[0.2,-4.0],[0.4,-10.0]]),
  C('LegFront','position.y',[[0.0,0.16],[0.1,0.2],[0.2,0.16],[0.3,0.2],[0.4,0.16]]),
  C('LegBack','position.y',[[0.0,0.16],[0.1,0.2],[0.2,0.16],[0.3,0.2],[0.4,0.16]]),
  C('Shadow','scale.x',[[0.0,0.95],[0.1,0.86],[0.2,0.95],[0.3,0.86],[0.4,0.95]]),
], comment="Flapping: it hovers just off the ground, leaning into the gale, its swirl wings beating hard."))
clips.append(clip('tired', 1.4, [
  C('Body','position.y',[[0.0,0.06],[0.35,0.075],[0.7,0.06],[1.05,0.075],[1.4,0.06]]),
  C('Body','rotation.z',[[0.0,-7.0]]),
  C('Body','scale.y',[[0.0,0.95],[0.35,0.99],[0.7,0.95],[1.05,0.99],[1.4,0.95]]),
  C('Body','scale.x',[[0.0,1.03]]),
  C('Body/Head','position.y',[[0.0,0.4]]),
  C('Body/Head','rotation.z',[[0.0,-16.0],[0.35,-12.0],[0.7,-16.0],[1.05,-12.0],[1.4,-16.0]]),
  C('Body/Head/Jaw','rotation.z',[[0.0,-8.0],[0.35,-16.0],[0.7,-8.0],[1.05,-16.0],[1.4,-8.0]]),
  C('Body/Head/Eye','sprite',[[0.0,'dragons/tornado_eye_tired']],'SpriteRenderer'),
  C('Body/WingFront','rotation.z',[[0.0,30.0],[0.7,26.0],[1.4,30.0]]),
  C('Body/WingBack','rotation.z',[[0.0,46.0],[0.7,42.0],[1.4,46.0]]),
  C('Body/Tail','rotation.z',[[0.0,-16.0]]),
], comment="Tired: out of breath after flapping, it sags with its wings hanging, its eyes half shut, panting."))
clips.append(clip('bite', 0.55, [
  C('Body','position.x',[[0.0,-0.04],[0.15,-0.1],[0.24,0.08],[0.4,0.0],[0.55,-0.04]]),
  C('Body','rotation.z',[[0.0,0.0],[0.15,8.0],[0.24,-12.0],[0.55,0.0]]),
  C('Body/Head','position.x',[[0.0,0.1],[0.24,0.18],[0.55,0.1]]),
  C('Body/Head','rotation.z',[[0.0,0.0],[0.15,14.0],[0.24,-10.0],[0.55,0.0]]),
  C('Body/Head/Jaw','rotation.z',[[0.0,0.0],[0.15,-38.0],[0.22,-38.0],[0.25,0.0]]),
  C('Body/Head/Eye','sprite',[[0.0,'dragons/ruby_eye'],[0.2,'dragons/ruby_eye_shut'],[0.36,'dragons/ruby_eye']],'SpriteRenderer'),
  C('Body/WingFront','rotation.z',[[0.0,0.0],[0.24,24.0],[0.55,0.0]]),
  C('Body/WingBack','rotation.z',[[0.0,22.0],[0.24,44.0],[0.55,22.0]]),
  C('Body/Tail','rotation.z',[[0.0,0.0],[0.24,12.0],[0.55,0.0]]),
  C('Body/Head/Puff','active',[[0.0,False],[0.24,True],[0.36,False]]),
  C('Body/Head/Puff','scale.x',[[0.0,0.3],[0.24,0.3],[0.36,0.42]]),
  C('Body/Head/Puff','scale.y',[[0.0,0.3],[0.24,0.3],[0.36,0.42]]),
], [(0.05,'AnimationPlayAttackVoice'),(0.24,'AnimationAttackEvent_2')],
 "The bite: it rears back with its jaw wide, lunges and snaps it shut on what stands at its nose (the\n# impact), with a flash of teeth at its lips."))

header = '''# The Tornado: a lilac baby whose swirl wings whip up a gale. It hatches (its birth ends with
# EndOfBirthAnimation), breathes and blinks while idle, rears and beats its wings while "attacking"
# (the wind-up sends AnimationAttackEvent_1 as the first gust goes, then "flap" keeps beating), sags
# panting while "tired", lunges and snaps on "bite" (AnimationAttackEvent_2 at the snap), flinches,
# runs when dragged, falls, cheers or droops at the end. AnimationPlayAttackVoice comes with the
# wind-up and the bite. The rig plays on the dragon's "Model" child, whose origin is between its
# feet, built like the Ruby's (field/DragonRigs.h names the parts). Every clip keys the whole pose.
# Written by tools/rigs/tornado_rig.py; edit that and run it again.
id = "tornado"
default = "birth"

[parameters]
reset = "trigger"
hit = "trigger"
dead = "trigger"
win = "trigger"
fail = "trigger"
idle = "trigger"
run = "trigger"
bite = "trigger"
attacking = "bool"
tired = "bool"
moveSpeed = { type = "float", default = 1.0 }
'''
states = [('birth','birth',False,None),('idle','idle',True,None),('flapStart','flapStart',False,None),
 ('flap','flap',True,None),('tired','tired',True,None),('bite','bite',False,None),('hit','hit',False,None),
 ('run','run',True,'moveSpeed'),('dead','dead',False,None),('win','win',True,None),('fail','fail',False,None)]
out=[header]
for n,c,loop,sp in states:
    s='[states.%s]\nclip = "%s"\n'%(n,c)
    if loop: s+='loop = true\n'
    if sp: s+='speed_parameter = "%s"\n'%sp
    out.append(s)
def T(frm,to,when=None,exit=None,to_self=False):
    s='[[transitions]]\nfrom = "%s"\nto = "%s"\n'%(frm,to)
    if when: s+='when = [%s]\n'%', '.join('"%s"'%w for w in when)
    if exit is not None: s+='exit_time = %s\n'%exit
    if to_self: s+='to_self = true\n'
    return s
tr=[T('*','dead',['dead']),T('*','win',['win']),T('*','fail',['fail']),T('*','run',['run']),
 T('birth','idle',exit=1.0),
 T('idle','bite',['bite']),T('flap','bite',['bite']),T('tired','bite',['bite']),
 T('bite','flapStart',['attacking'],exit=1.0),T('bite','tired',['tired'],exit=1.0),T('bite','idle',exit=1.0),
 T('idle','flapStart',['attacking']),T('flapStart','idle',['!attacking']),T('flapStart','flap',exit=1.0),
 T('flap','tired',['tired']),T('flap','idle',['!attacking']),
 T('idle','tired',['tired']),T('tired','idle',['!tired']),
 T('idle','hit',['hit']),T('tired','hit',['hit']),T('hit','idle',exit=1.0),
 T('run','idle',['idle']),T('win','idle',['idle'])]
out+=tr
out+=clips
out.append('''# The notebook's page: the model rests (idle), beats its wings a while and rests again, round and
# round; "reset" puts it back to the start when its page is left.
[states.notebook]
clip = "idle"
loop = true

[states.notebookShow]
clip = "flap"
loop = true

[[transitions]]
from = "notebook"
to = "notebookShow"
exit_time = 3.0

[[transitions]]
from = "notebookShow"
to = "notebook"
exit_time = 5.0

[[transitions]]
from = "*"
to = "notebook"
when = ["reset"]
to_self = true
''')
open('data/rigs/tornado.toml','w').write('\n'.join(out))
