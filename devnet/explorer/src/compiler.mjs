// One compiler worker, one compilation at a time, each with a time limit;
// a worker that overruns is ended and a fresh one started for the next job.
// Results are kept for a few recent inputs, since a retried verification
// usually resubmits the same source.
import { createHash } from 'node:crypto';
import { Worker } from 'node:worker_threads';

const WORKER = new URL('./compile-worker.mjs', import.meta.url);

export class Compiler {
  constructor({ timeoutMs = 120_000, maxQueued = 16, cacheSize = 8 } = {}) {
    Object.assign(this, { timeoutMs, maxQueued, cacheSize });
    this.queue = Promise.resolve();
    this.queued = 0;
    this.cache = new Map();
    this.worker = null;
    this.nextId = 1;
  }

  /** The long version ("v0.8.27+commit.40a35a09") of the installed compiler. */
  async version() {
    return (await this.#ready()).version;
  }

  get busy() {
    return this.queued >= this.maxQueued;
  }

  /** Standard-JSON output (parsed) for a standard-JSON input object; raises on a timeout. */
  compile(input) {
    const text = JSON.stringify(input);
    const key = createHash('sha256').update(text).digest('hex');
    if (this.cache.has(key)) return Promise.resolve(this.cache.get(key));
    if (this.busy) return Promise.reject(new Error('Too many compilations waiting'));
    this.queued += 1;
    const job = this.queue.then(() => this.#run(text));
    this.queue = job.catch(() => {}).finally(() => (this.queued -= 1));
    return job.then((output) => {
      this.cache.set(key, output);
      if (this.cache.size > this.cacheSize) this.cache.delete(this.cache.keys().next().value);
      return output;
    });
  }

  async close() {
    await this.worker?.then((w) => w.worker.terminate()).catch(() => {});
    this.worker = null;
  }

  #ready() {
    if (!this.worker) {
      const ready = new Promise((resolve, reject) => {
        const worker = new Worker(WORKER);
        worker.once('message', (m) => resolve({ worker, version: m.version }));
        worker.once('error', reject);
        // A worker that dies between jobs is replaced on the next one.
        const forget = () => this.worker === ready && (this.worker = null);
        worker.on('error', forget);
        worker.once('exit', forget);
      });
      this.worker = ready;
    }
    return this.worker;
  }

  async #run(text) {
    const { worker } = await this.#ready();
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      const done = () => {
        clearTimeout(timer);
        worker.off('message', onMessage);
        worker.off('error', onError);
      };
      const onMessage = (m) => {
        if (m.id !== id) return;
        done();
        resolve(JSON.parse(m.output));
      };
      const onError = (err) => {
        done();
        this.worker = null;
        reject(err);
      };
      const timer = setTimeout(() => {
        done();
        this.worker = null;
        worker.terminate();
        reject(new Error(`Compilation took longer than ${this.timeoutMs / 1000} s`));
      }, this.timeoutMs);
      worker.on('message', onMessage);
      worker.on('error', onError);
      worker.postMessage({ id, input: text });
    });
  }
}
