// A webpack plugin for the browser build that writes, for every emitted
// chunk file, the modules it holds: id, name and source size, with the
// modules a concatenated module was made of. The first-load profile
// (first-load-modules.js) reads it. Turned on by next.config.js when
// MODULE_MAP names the output file.
const fs = require('fs')

class ModuleMapPlugin {
  constructor(outFile) {
    this.outFile = outFile
  }

  apply(compiler) {
    compiler.hooks.afterEmit.tap('ModuleMapPlugin', (compilation) => {
      const { chunkGraph } = compilation
      const describe = (module) => ({
        name: module.readableIdentifier(compilation.requestShortener),
        size: module.size(),
      })
      const chunks = []
      for (const chunk of compilation.chunks) {
        const modules = chunkGraph.getChunkModules(chunk).map((module) => ({
          id: chunkGraph.getModuleId(module),
          ...describe(module),
          parts: (module.modules ?? []).map(describe),
        }))
        chunks.push({ files: [...chunk.files], modules })
      }
      fs.writeFileSync(this.outFile, JSON.stringify({ chunks }))
    })
  }
}

module.exports = { ModuleMapPlugin }
