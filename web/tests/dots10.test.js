// Runs the background sketch against a recording stand-in of the drawing library.
import { readFileSync } from 'fs'
import path from 'path'
import vm from 'vm'
import { describe, expect, test } from 'vitest'

const source = readFileSync(path.join(__dirname, '..', 'public', 'dots10.js'), 'utf8')

function loadSketch({ width = 800, height = 600, random = () => 0.5 } = {}) {
  const calls = []
  const record =
    (name) =>
    (...args) =>
      calls.push([name, ...args])
  const ctx = {
    Math: Object.create(Math, { random: { value: random } }),
    width,
    height,
    windowWidth: width,
    windowHeight: height,
    CLOSE: 'close',
    createCanvas: record('createCanvas'),
    resizeCanvas: record('resizeCanvas'),
    clear: record('clear'),
    noFill: record('noFill'),
    stroke: record('stroke'),
    strokeWeight: record('strokeWeight'),
    beginShape: record('beginShape'),
    vertex: record('vertex'),
    endShape: record('endShape'),
    line: record('line'),
  }
  vm.createContext(ctx)
  vm.runInContext(source, ctx)
  return { ctx, calls }
}

describe('background sketch', () => {
  test('setup draws the centre hexagon and starts six heads on the start circle', () => {
    const { ctx, calls } = loadSketch()
    ctx.setup()
    const r = 600 * 0.02
    expect(calls.filter(([n]) => n === 'vertex')).toHaveLength(6)
    expect(calls).toContainEqual(['endShape', 'close'])
    expect(ctx.dots).toHaveLength(6)
    ctx.dots.forEach((dot, i) => {
      const angle = (i / 6) * 2 * Math.PI
      expect(dot.angle).toBeCloseTo(angle)
      expect(Math.hypot(dot.x - 400, dot.y - 300)).toBeCloseTo(r)
      expect(dot.split).toBe(0)
    })
    // The first line heads straight down (sine on x, cosine on y).
    expect([ctx.dots[0].vx, ctx.dots[0].vy]).toEqual([0, 1])
  })

  test('a frame moves every head one pixel outwards and draws its segment', () => {
    const { ctx, calls } = loadSketch()
    ctx.setup()
    calls.length = 0
    ctx.draw()
    expect(ctx.dots).toHaveLength(6)
    expect(calls.filter(([n]) => n === 'line')).toHaveLength(6)
    expect(calls).toContainEqual(['stroke', 36, 51, 51, 255])
    expect(calls).toContainEqual(['strokeWeight', 4])
  })

  test('a fork adds a child at -45° and turns the parent +45°; new heads wait for the next frame', () => {
    const { ctx, calls } = loadSketch({ random: () => 0.999 })
    ctx.setup()
    calls.length = 0
    ctx.draw()
    expect(ctx.dots).toHaveLength(12)
    expect(calls.filter(([n]) => n === 'line')).toHaveLength(6)
    const parent = ctx.dots[0]
    const child = ctx.dots.find((d, i) => i >= 6 && Math.abs(d.angle + Math.PI / 4) < 1e-9)
    expect(parent.angle).toBeCloseTo(Math.PI / 4)
    expect(parent.split).toBe(1)
    expect(child.split).toBe(1)
  })

  test('a head at split 6 stops instead of forking and is removed', () => {
    const { ctx } = loadSketch({ random: () => 0.999 })
    ctx.setup()
    ctx.dots.splice(1)
    ctx.dots[0].split = 6
    ctx.draw()
    expect(ctx.dots).toHaveLength(0)
  })

  test('fading: opacity and width shrink with the split count, width never below 2', () => {
    const { ctx, calls } = loadSketch()
    ctx.setup()
    ctx.dots.splice(1)
    ctx.dots[0].split = 5
    calls.length = 0
    ctx.dots[0].draw()
    expect(calls[0]).toEqual(['stroke', 36, 51, 51, (2 / 7) * 255])
    expect(calls[1]).toEqual(['strokeWeight', 2])
  })

  test('heads leaving the window are removed; at most 384 heads ever exist', () => {
    const { ctx } = loadSketch({ width: 120, height: 100, random: () => 0.999 })
    ctx.setup()
    let most = 0
    for (let frame = 0; frame < 200 && ctx.dots.length; frame++) {
      ctx.draw()
      most = Math.max(most, ctx.dots.length)
    }
    expect(ctx.dots).toHaveLength(0)
    expect(most).toBeLessThanOrEqual(384)
  })

  test('resizing clears the picture and restarts from six heads', () => {
    const { ctx, calls } = loadSketch()
    ctx.setup()
    ctx.draw()
    calls.length = 0
    ctx.windowResized()
    expect(calls.slice(0, 2).map(([n]) => n)).toEqual(['resizeCanvas', 'clear'])
    expect(ctx.dots).toHaveLength(6)
  })
})
