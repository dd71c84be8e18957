// Runs the compiler off the main thread so the service keeps answering and
// a compilation that takes too long can be stopped by ending the worker.
import { parentPort } from 'node:worker_threads';
import { createRequire } from 'node:module';

const solc = createRequire(import.meta.url)('solc');
parentPort.postMessage({ ready: true, version: `v${solc.version().replace(/\.Emscripten\.clang$/, '')}` });
parentPort.on('message', ({ id, input }) => {
  let output;
  try {
    output = solc.compile(input);
  } catch (err) {
    output = JSON.stringify({ errors: [{ severity: 'error', formattedMessage: String(err?.message ?? err) }] });
  }
  parentPort.postMessage({ id, output });
});
