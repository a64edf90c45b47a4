'use strict';
// Plays back a recorded run from the data embedded in the page.
(function () {
  const data = JSON.parse(document.getElementById('sprung-data').textContent);
  const canvas = document.getElementById('view');
  const ctx = canvas.getContext('2d');
  const frameCount = data.steps.length;
  const massCount = data.masses.length;
  const dims = data.dims;
  const framesPerSecond = 30;
  const margin = 30;
  const massRadius = 4;
  const trailFrames = 24;

  const state = {
    frame: 0, playing: false, speed: 1, carry: 0, lastTime: null,
    yaw: data.view.yaw, pitch: data.view.pitch, zoom: 1, panX: 0, panY: 0,
    width: 0, height: 0, ratio: 1,
  };

  const el = (id) => document.getElementById(id);
  const playButton = el('play'), scrub = el('scrub'), where = el('where'), speed = el('speed');

  // For each frame, the outline a shape or probe shows (-1: none yet).
  function outlineTable(zone) {
    const table = new Int32Array(frameCount).fill(-1);
    let current = -1, next = 0;
    for (let f = 0; f < frameCount; f++) {
      while (next < zone.changes.length && zone.changes[next][0] <= f) current = zone.changes[next++][1];
      table[f] = current;
    }
    return table;
  }
  const shapeOutlines = data.shapes.map(outlineTable);
  // A run by steps keeps logical time at 0: its status shows steps alone.
  const timed = frameCount > 0 && data.times[frameCount - 1] !== data.times[0];
  const probeOutlines = data.probes.map(outlineTable);

  function position(mass, frame) {
    const row = data.positions[frame];
    const p = [0, 0, 0];
    for (let i = 0; i < dims; i++) {
      const v = row[mass * dims + i];
      if (v === null) return null;
      p[i] = v;
    }
    return p;
  }

  // World to screen (CSS pixels). A run on one coordinate is a plot of the
  // positions over the steps; a planar one is seen from above; a spatial one
  // is turned by yaw about z and tilted by pitch towards the viewer.
  const scene = data.scene;
  const firstStep = frameCount ? data.steps[0] : 0;
  const stepSpan = Math.max(frameCount ? data.steps[frameCount - 1] - firstStep : 1, 1);
  const span = (low, high) => (high - low > 1e-9 ? high - low : 2 * scene.radius);

  function turn(p) {
    const qx = p[0] - scene.centre[0], qy = p[1] - scene.centre[1], qz = p[2] - scene.centre[2];
    const cy = Math.cos(state.yaw), sy = Math.sin(state.yaw);
    const cp = Math.cos(state.pitch), sp = Math.sin(state.pitch);
    const x1 = qx * cy - qy * sy, y1 = qx * sy + qy * cy;
    return [x1, y1 * sp + qz * cp, -y1 * cp + qz * sp];
  }

  function project(p, step) {
    const w = state.width, h = state.height;
    if (dims === 1) {
      const range = span(scene.min[0], scene.max[0]);
      const base = scene.min[0] === scene.max[0] ? scene.min[0] - range / 2 : scene.min[0];
      return [margin + (step - firstStep) / stepSpan * (w - 2 * margin),
              h - margin - (p[0] - base) / range * (h - 2 * margin)];
    }
    if (dims === 2) {
      const scale = state.zoom * Math.min((w - 2 * margin) / span(scene.min[0], scene.max[0]),
                                          (h - 2 * margin) / span(scene.min[1], scene.max[1]));
      return [w / 2 + state.panX + (p[0] - scene.centre[0]) * scale,
              h / 2 + state.panY - (p[1] - scene.centre[1]) * scale];
    }
    const scale = state.zoom * (Math.min(w, h) / 2 - margin) / data.view.radius;
    const t = turn(p);
    return [w / 2 + state.panX + t[0] * scale, h / 2 + state.panY - t[1] * scale];
  }

  function resize() {
    const ratio = window.devicePixelRatio || 1;
    const w = canvas.clientWidth, h = canvas.clientHeight;
    if (w === state.width && h === state.height && ratio === state.ratio) return;
    state.width = w; state.height = h; state.ratio = ratio;
    canvas.width = Math.round(w * ratio);
    canvas.height = Math.round(h * ratio);
  }

  const pointOf = (flat, i) => [flat[i * dims], flat[i * dims + 1], dims === 3 ? flat[i * dims + 2] : 0];

  // A curve's points: a line's own, or a circle's, sampled from its centre
  // and the ends of two perpendicular radii.
  function curvePoints(curve) {
    if (Array.isArray(curve)) return [...Array(curve.length / dims).keys()].map((i) => pointOf(curve, i));
    const [c, u, v] = [0, 1, 2].map((i) => pointOf(curve.circle, i));
    const points = [];
    for (let i = 0; i <= 48; i++) {
      const a = 2 * Math.PI * i / 48, ca = Math.cos(a), sa = Math.sin(a);
      points.push([0, 1, 2].map((k) => c[k] + ca * (u[k] - c[k]) + sa * (v[k] - c[k])));
    }
    return points;
  }

  function strokeLines(curves, close) {
    for (const curve of curves) {
      curvePoints(curve).forEach((p, i) => {
        const s = project(p, 0);
        if (i === 0) ctx.moveTo(s[0], s[1]); else ctx.lineTo(s[0], s[1]);
      });
      if (close) ctx.closePath();
    }
  }

  function drawOutline(index, colour, fillAlpha, dashed) {
    if (index < 0) return;
    const shape = data.outlines[index];
    ctx.strokeStyle = colour;
    ctx.fillStyle = colour;
    ctx.lineWidth = 1.5;
    ctx.setLineDash(dashed ? [4, 3] : []);
    if (shape.areas.length) {
      ctx.beginPath();
      strokeLines(shape.areas, true);
      ctx.globalAlpha = fillAlpha;
      ctx.fill('evenodd');
      ctx.globalAlpha = 1;
      ctx.stroke();
    }
    if (shape.edges.length) {
      ctx.beginPath();
      strokeLines(shape.edges, false);
      ctx.stroke();
    }
    ctx.setLineDash([]);
  }

  // A link's colour: grey at rest, towards blue when compressed and red when
  // stretched, fully at data.fullStrain of its rest length (as the picture).
  const channels = (hex) => hex.match(/[0-9a-f]{2}/gi).map((h) => parseInt(h, 16));
  const linkChannels = channels(data.colours.link);
  const compressedChannels = channels(data.colours.compressed);
  const stretchedChannels = channels(data.colours.stretched);
  function strainColour(p, q, rest) {
    if (!(rest > 0)) return data.colours.link;
    const length = Math.hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
    const strain = (length - rest) / rest;
    const weight = Math.min(Math.abs(strain) / data.fullStrain, 1);
    const to = strain < 0 ? compressedChannels : stretchedChannels;
    const mixed = linkChannels.map((c, i) => Math.round(c + (to[i] - c) * weight));
    return 'rgb(' + mixed.join(',') + ')';
  }

  // A round step for a ruler over `range`: 1, 2 or 5 times a power of ten.
  function niceStep(range, count) {
    const rough = range / count, power = Math.pow(10, Math.floor(Math.log10(rough)));
    const unit = rough / power;
    return power * (unit < 1.5 ? 1 : unit < 3.5 ? 2 : unit < 7.5 ? 5 : 10);
  }
  const tickLabel = (v) => String(Number(v.toPrecision(6)));

  // Planar view: rulers along the bottom and the left edge, in world units.
  function drawRulers() {
    const w = state.width, h = state.height;
    // Drawn over the network, on a band of their own, so that no shape
    // covers their labels.
    ctx.fillStyle = data.colours.background;
    ctx.fillRect(0, h - margin, w, margin);
    ctx.fillRect(0, 0, margin, h);
    const origin = project([scene.centre[0], scene.centre[1], 0], 0);
    const unit = project([scene.centre[0] + 1, scene.centre[1], 0], 0)[0] - origin[0];
    if (!(unit > 0)) return;
    const stepX = niceStep((w - 2 * margin) / unit, 6);
    ctx.strokeStyle = data.colours.axis;
    ctx.fillStyle = data.colours.axis;
    ctx.font = '11px sans-serif';
    ctx.lineWidth = 1;
    ctx.beginPath();
    ctx.moveTo(margin, h - margin); ctx.lineTo(w - margin, h - margin);
    ctx.moveTo(margin, margin); ctx.lineTo(margin, h - margin);
    const worldX = (sx) => scene.centre[0] + (sx - origin[0]) / unit;
    const worldY = (sy) => scene.centre[1] - (sy - origin[1]) / unit;
    for (let x = Math.ceil(worldX(margin) / stepX) * stepX; x <= worldX(w - margin); x += stepX) {
      const sx = origin[0] + (x - scene.centre[0]) * unit;
      ctx.moveTo(sx, h - margin); ctx.lineTo(sx, h - margin + 4);
      ctx.fillText(tickLabel(x), sx - 8, h - margin + 15);
    }
    for (let y = Math.ceil(worldY(h - margin) / stepX) * stepX; y <= worldY(margin); y += stepX) {
      const sy = origin[1] - (y - scene.centre[1]) * unit;
      ctx.moveTo(margin - 4, sy); ctx.lineTo(margin, sy);
      ctx.fillText(tickLabel(y), 2, sy - 3);
    }
    ctx.stroke();
    ctx.fillText('x', w - margin + 4, h - margin + 4);
    ctx.fillText('y', margin - 3, margin - 8);
  }

  // Spatial view: a scale bar of a round length in world units.
  function drawScaleBar() {
    const scale = state.zoom * (Math.min(state.width, state.height) / 2 - margin) / data.view.radius;
    const length = niceStep(120 / scale, 1);
    const x = state.width - margin - length * scale, y = state.height - margin;
    ctx.strokeStyle = data.colours.axis;
    ctx.fillStyle = data.colours.axis;
    ctx.lineWidth = 2;
    ctx.beginPath();
    ctx.moveTo(x, y); ctx.lineTo(x + length * scale, y);
    ctx.stroke();
    ctx.font = '11px sans-serif';
    ctx.fillText(tickLabel(length), x, y - 5);
  }

  function drawPlot() {
    ctx.strokeStyle = data.colours.axis;
    ctx.lineWidth = 1;
    ctx.beginPath();
    ctx.moveTo(margin, margin);
    ctx.lineTo(margin, state.height - margin);
    ctx.lineTo(state.width - margin, state.height - margin);
    ctx.stroke();
    ctx.fillStyle = data.colours.axis;
    ctx.font = '11px sans-serif';
    const label = (v) => String(Number(v.toPrecision(4)));
    ctx.fillText(label(scene.max[0]), margin + 4, margin + 12);
    ctx.fillText(label(scene.min[0]), margin + 4, state.height - margin - 4);
    ctx.fillText('step ' + firstStep, margin, state.height - margin + 14);
    const last = 'step ' + (frameCount ? data.steps[frameCount - 1] : 0);
    ctx.fillText(last, state.width - margin - ctx.measureText(last).width, state.height - margin + 14);
    ctx.strokeStyle = data.colours.mass;
    ctx.globalAlpha = 0.35;
    for (let m = 0; m < massCount; m++) {
      ctx.beginPath();
      let drawing = false;
      for (let f = 0; f < frameCount; f++) {
        const p = position(m, f);
        if (!p) { drawing = false; continue; }
        const s = project(p, data.steps[f]);
        if (drawing) ctx.lineTo(s[0], s[1]); else ctx.moveTo(s[0], s[1]);
        drawing = true;
      }
      ctx.stroke();
    }
    ctx.globalAlpha = 1;
    const x = project([0, 0, 0], data.steps[state.frame])[0];
    ctx.strokeStyle = data.colours.axis;
    ctx.beginPath();
    ctx.moveTo(x, margin);
    ctx.lineTo(x, state.height - margin);
    ctx.stroke();
  }

  function drawTrails() {
    ctx.strokeStyle = data.colours.mass;
    ctx.globalAlpha = 0.25;
    ctx.lineWidth = 1;
    const first = Math.max(0, state.frame - trailFrames);
    for (let m = 0; m < massCount; m++) {
      ctx.beginPath();
      let drawing = false;
      for (let f = first; f <= state.frame; f++) {
        const p = position(m, f);
        if (!p) { drawing = false; continue; }
        const s = project(p, 0);
        if (drawing) ctx.lineTo(s[0], s[1]); else ctx.moveTo(s[0], s[1]);
        drawing = true;
      }
      ctx.stroke();
    }
    ctx.globalAlpha = 1;
  }

  // The axes as the view turns them, each in a colour of its own.
  function drawGizmo() {
    const reach = 34;
    const origin = [margin + reach + 6, state.height - margin - reach - 6];
    const axes = [['x', [1, 0, 0], '#c0392b'], ['y', [0, 1, 0], '#2e8b57'], ['z', [0, 0, 1], '#1f4e9c']];
    ctx.font = 'bold 12px sans-serif';
    ctx.lineWidth = 2;
    for (const [name, v, colour] of axes) {
      const t = turn([v[0] + scene.centre[0], v[1] + scene.centre[1], v[2] + scene.centre[2]]);
      const end = [origin[0] + t[0] * reach, origin[1] - t[1] * reach];
      ctx.strokeStyle = colour;
      ctx.fillStyle = colour;
      ctx.beginPath();
      ctx.moveTo(origin[0], origin[1]);
      ctx.lineTo(end[0], end[1]);
      ctx.stroke();
      ctx.fillText(name, origin[0] + t[0] * (reach + 9) - 4, origin[1] - t[1] * (reach + 9) + 4);
    }
    ctx.lineWidth = 1;
  }

  function draw() {
    resize();
    ctx.setTransform(state.ratio, 0, 0, state.ratio, 0, 0);
    ctx.fillStyle = data.colours.background;
    ctx.fillRect(0, 0, state.width, state.height);
    if (!frameCount) return;
    const frame = state.frame, step = data.steps[frame];
    if (dims === 1) drawPlot();
    // A field acts everywhere in its box, often around the whole scene: its
    // outline alone, so that it does not tint the view.
    data.shapes.forEach((zone, i) => drawOutline(shapeOutlines[i][frame], data.colours.shape,
                                                 zone.class.startsWith('pushField') ? 0 : 0.1, false));
    data.probes.forEach((zone, i) => {
      const lit = zone.lit[frame] === '1';
      drawOutline(probeOutlines[i][frame], data.colours.probe, lit ? 0.3 : 0, true);
    });
    if (dims > 1) drawTrails();
    const screen = [];
    for (let m = 0; m < massCount; m++) {
      const p = position(m, frame);
      screen.push(p ? project(p, step) : null);
    }
    ctx.lineWidth = 1.5;
    for (const [a, b, rest] of data.links) {
      if (!screen[a] || !screen[b]) continue;
      ctx.strokeStyle = strainColour(position(a, frame), position(b, frame), rest);
      ctx.beginPath();
      ctx.moveTo(screen[a][0], screen[a][1]);
      ctx.lineTo(screen[b][0], screen[b][1]);
      ctx.stroke();
    }
    let order = [...Array(massCount).keys()].filter((m) => screen[m]);
    if (dims === 3) {
      const depth = order.map((m) => turn(position(m, frame))[2]);
      order = order.map((m, i) => [depth[i], m]).sort((x, y) => x[0] - y[0]).map((x) => x[1]);
    }
    ctx.fillStyle = data.colours.mass;
    for (const m of order) {
      // In space, a nearer mass is drawn larger than a farther one.
      let radius = massRadius;
      if (dims === 3) {
        const near = Math.max(-1, Math.min(1, turn(position(m, frame))[2] / data.view.radius));
        radius = massRadius * (1 + 0.4 * near);
      }
      ctx.beginPath();
      ctx.arc(screen[m][0], screen[m][1], radius, 0, 2 * Math.PI);
      ctx.fill();
    }
    if (dims === 2) drawRulers();
    if (dims === 3) { drawGizmo(); drawScaleBar(); }
    scrub.value = String(frame);
    where.textContent = 'step ' + step + (timed ? ' \u00b7 ' + data.times[frame] + ' ms' : '') +
      ' \u00b7 frame ' + (frame + 1) + '/' + frameCount;
  }

  function seek(frame) {
    state.frame = Math.max(0, Math.min(frameCount - 1, frame));
    state.carry = 0;
    draw();
  }

  function setPlaying(playing) {
    if (playing && state.frame >= frameCount - 1) seek(0);
    state.playing = playing && frameCount > 1;
    state.lastTime = null;
    playButton.textContent = state.playing ? '\u275a\u275a' : '\u25b6';
    if (state.playing) requestAnimationFrame(tick);
  }

  function tick(now) {
    if (!state.playing) return;
    if (state.lastTime !== null) {
      state.carry += (now - state.lastTime) / 1000 * framesPerSecond * state.speed;
      const whole = Math.floor(state.carry);
      if (whole > 0) {
        state.carry -= whole;
        const next = state.frame + whole;
        state.frame = Math.min(next, frameCount - 1);
        draw();
        if (state.frame === frameCount - 1) { setPlaying(false); return; }
      }
    }
    state.lastTime = now;
    requestAnimationFrame(tick);
  }

  function fit() {
    state.zoom = 1; state.panX = 0; state.panY = 0;
    state.yaw = data.view.yaw; state.pitch = data.view.pitch;
    draw();
  }

  playButton.addEventListener('click', () => setPlaying(!state.playing));
  el('back').addEventListener('click', () => { setPlaying(false); seek(state.frame - 1); });
  el('forward').addEventListener('click', () => { setPlaying(false); seek(state.frame + 1); });
  el('fit').addEventListener('click', fit);
  scrub.max = String(Math.max(frameCount - 1, 0));
  scrub.addEventListener('input', () => seek(Number(scrub.value)));
  speed.addEventListener('change', () => { state.speed = Number(speed.value); });
  window.addEventListener('resize', draw);
  window.addEventListener('keydown', (event) => {
    if (event.target === speed) return;
    const keys = {
      ' ': () => setPlaying(!state.playing),
      ArrowLeft: () => { setPlaying(false); seek(state.frame - 1); },
      ArrowRight: () => { setPlaying(false); seek(state.frame + 1); },
      Home: () => seek(0),
      End: () => seek(frameCount - 1),
    };
    if (keys[event.key]) { keys[event.key](); event.preventDefault(); }
  });

  // Dragging turns a spatial view and moves a planar one; the wheel zooms.
  let drag = null;
  canvas.addEventListener('pointerdown', (event) => {
    drag = [event.clientX, event.clientY];
    canvas.setPointerCapture(event.pointerId);
  });
  canvas.addEventListener('pointerup', () => { drag = null; });
  canvas.addEventListener('pointermove', (event) => {
    if (!drag || dims === 1) return;
    const dx = event.clientX - drag[0], dy = event.clientY - drag[1];
    drag = [event.clientX, event.clientY];
    if (dims === 3) {
      state.yaw += dx * 0.01;
      state.pitch = Math.max(-Math.PI / 2, Math.min(Math.PI / 2, state.pitch + dy * 0.01));
    } else {
      state.panX += dx; state.panY += dy;
    }
    draw();
  });
  canvas.addEventListener('wheel', (event) => {
    if (dims === 1) return;
    state.zoom *= Math.exp(-event.deltaY * 0.001);
    event.preventDefault();
    draw();
  }, { passive: false });

  // What the marks mean, with the network's counts.
  function buildLegend() {
    const legend = el('legend');
    const plural = (n, one, many) => n + ' ' + (n === 1 ? one : many);
    const entries = [
      ['dot', data.colours.mass, plural(massCount, 'mass', 'masses')],
    ];
    if (data.links.length && dims > 1) {
      entries.push(['line', data.colours.link, plural(data.links.length, 'link', 'links')]);
      if (data.links.some((l) => l[2] > 0)) {
        entries.push(['line', data.colours.compressed, 'compressed']);
        entries.push(['line', data.colours.stretched, 'stretched']);
      }
    }
    if (data.shapes.length) entries.push(['area', data.colours.shape, plural(data.shapes.length, 'pusher', 'pushers')]);
    if (data.probes.length) {
      entries.push(['dashed', data.colours.probe, plural(data.probes.length, 'probe', 'probes') + ', filled while inside']);
    }
    if (dims === 1) entries.push(['line', data.colours.mass, 'position over the steps']);
    for (const [mark, colour, text] of entries) {
      const row = document.createElement('div');
      const sample = document.createElement('span');
      sample.className = 'mark ' + mark;
      sample.style.setProperty('--colour', colour);
      row.append(sample, document.createTextNode(text));
      legend.append(row);
    }
  }

  // For tests and scripts: the player's state, and where it draws things.
  const massColour = data.colours.mass.match(/[0-9a-f]{2}/gi).map((h) => parseInt(h, 16));
  window.sprungView = {
    frameCount,
    masses: data.masses.map((m) => m.id),
    get frame() { return state.frame; },
    get playing() { return state.playing; },
    stepOf: (frame) => data.steps[frame],
    play: () => setPlaying(true),
    pause: () => setPlaying(false),
    seek,
    position,
    // A position of the current frame, in canvas pixels.
    project(p) {
      const s = project([p[0] || 0, p[1] || 0, p[2] || 0], data.steps[state.frame]);
      return [Math.round(s[0] * state.ratio), Math.round(s[1] * state.ratio)];
    },
    pixel: (x, y) => Array.from(ctx.getImageData(x, y, 1, 1).data),
    massColour,
  };

  // The page opens at `#frame=N` (counted from 1, as the bar shows) or at
  // `#end`, paused there, so that a picture of any moment can be taken;
  // otherwise it plays from the start.
  function frameFromAddress() {
    const hash = window.location.hash;
    if (hash === '#end') return frameCount - 1;
    const match = /^#frame=(\d+)$/.exec(hash);
    return match ? Number(match[1]) - 1 : null;
  }
  function openAtAddress() {
    const frame = frameFromAddress();
    if (frame === null) return false;
    setPlaying(false);
    seek(frame);
    return true;
  }
  window.addEventListener('hashchange', openAtAddress);

  buildLegend();
  draw();
  if (!openAtAddress()) setPlaying(true);
})();
