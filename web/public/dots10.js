// Background sketch: six lines grow out of a small hexagon at the centre and
// fork at random into thinner, fainter branches until they leave the window.
// Runs in the drawing library's global mode: it finds setup and draw here.
var amount = 6
var dots = []
var LINE_R = 36
var LINE_G = 51
var LINE_B = 51
var MAX_SPLIT = 6

function radius() {
  return height * 0.02
}

function Dot(angle, x, y, split, color) {
  this.angle = angle
  this.x = x
  this.y = y
  this.split = split
  this.stop = false
  this.vx = Math.sin(angle)
  this.vy = Math.cos(angle)
  this.prevX = x
  this.prevY = y
  this.color = color
}

Dot.prototype.update = function () {
  if (Math.random() > 0.992 - 0.002 * this.split) {
    if (this.split < MAX_SPLIT) {
      this.split += 1
      dots.push(new Dot(this.angle - Math.PI / 4, this.x, this.y, this.split, this.color))
      this.angle += Math.PI / 4
      this.vx = Math.sin(this.angle)
      this.vy = Math.cos(this.angle)
    } else {
      this.stop = true
    }
  }
  this.prevX = this.x
  this.prevY = this.y
  this.x += this.vx
  this.y += this.vy
}

Dot.prototype.isOut = function () {
  var dx = this.x - width / 2
  var dy = this.y - height / 2
  return Math.sqrt(dx * dx + dy * dy) < radius() || this.x < 0 || this.x > width || this.y < 0 || this.y > height
}

Dot.prototype.draw = function () {
  var fade = 1 - this.split / 7
  stroke(this.color[0], this.color[1], this.color[2], fade * 255)
  strokeWeight(Math.max(fade * 4, 2))
  line(this.prevX, this.prevY, this.x, this.y)
}

function init() {
  dots = []
  noFill()
  strokeWeight(4)
  stroke(LINE_R, LINE_G, LINE_B, 255)
  var cx = width / 2
  var cy = height / 2
  var r = radius()
  beginShape()
  for (var i = 0; i < 6; i++) {
    var a = ((2 * Math.PI) / 6) * i
    vertex(cx + Math.cos(a) * r, cy + Math.sin(a) * r)
  }
  endShape(CLOSE)
  for (var j = 0; j < amount; j++) {
    var angle = (j / amount) * 2 * Math.PI
    dots.push(new Dot(angle, cx + Math.sin(angle) * r, cy + Math.cos(angle) * r, 0, [LINE_R, LINE_G, LINE_B]))
  }
}

function setup() {
  createCanvas(windowWidth, windowHeight)
  init()
}

function draw() {
  // Heads added during this walk wait for the next frame.
  for (var i = dots.length - 1; i >= 0; i--) {
    var dot = dots[i]
    dot.update()
    dot.draw()
    if (dot.stop || dot.isOut()) dots.splice(i, 1)
  }
}

function windowResized() {
  resizeCanvas(windowWidth, windowHeight)
  clear()
  init()
}
