// How the devnet's start script brings the analytics service up beside the
// chain (opt-in with DEVNET_ANALYTICS=1). Imports nothing beyond node, so
// the devnet can load it before the service's own packages are installed.
import { execFileSync, spawn } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const analyticsDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

/** The devnet's first block number: the site ignores past states below this block on chain 369. */
export const GENESIS_NUMBER = 21_000_000;
const DAY = 86_400;

function parseCount(text, name, max) {
  if (text === undefined || text === '') return 0;
  if (!/^\d+$/.test(text) || Number(text) > max) throw new Error(`${name} must be a whole number from 0 to ${max}, got "${text}"`);
  return Number(text);
}

/**
 * Reads the opt-in settings from the environment:
 * DEVNET_ANALYTICS=1 turns the service on; DEVNET_ANALYTICS_PORT and
 * DEVNET_ANALYTICS_HTTPS_PORT fix its ports; DEVNET_HISTORY_DAYS lays down
 * that many days of past trading.
 */
export function analyticsPlan(env, now = Math.floor(Date.now() / 1000)) {
  const enabled = env.DEVNET_ANALYTICS === '1';
  const historyDays = enabled ? parseCount(env.DEVNET_HISTORY_DAYS, 'DEVNET_HISTORY_DAYS', 60) : 0;
  const anvilArgs = enabled ? ['--number', String(GENESIS_NUMBER)] : [];
  // The genesis lies the history's length in the past, plus an hour for seeding.
  if (historyDays > 0) anvilArgs.push('--timestamp', String(now - historyDays * DAY - 3_600));
  return {
    enabled,
    historyDays,
    anvilArgs,
    httpPort: parseCount(env.DEVNET_ANALYTICS_PORT, 'DEVNET_ANALYTICS_PORT', 65535),
    httpsPort: parseCount(env.DEVNET_ANALYTICS_HTTPS_PORT, 'DEVNET_ANALYTICS_HTTPS_PORT', 65535),
  };
}

/** Installs the service's packages from its lock file when they are missing or stale. */
export function ensureInstalled() {
  const lock = path.join(analyticsDir, 'package-lock.json');
  const marker = path.join(analyticsDir, 'node_modules', '.installed-lock-sha256');
  const want = crypto.createHash('sha256').update(fs.readFileSync(lock)).digest('hex');
  const have = fs.existsSync(marker) ? fs.readFileSync(marker, 'utf8').trim() : '';
  if (want === have) return;
  console.error(`analytics: npm ci in ${analyticsDir}`);
  execFileSync('npm', ['ci', '--no-audit', '--no-fund', '--loglevel=error'], { cwd: analyticsDir, stdio: ['ignore', 'inherit', 'inherit'] });
  fs.writeFileSync(marker, `${want}\n`);
}

/**
 * Starts the service as a child process and resolves once it has indexed the
 * chain: { httpOrigin, httpsOrigin, certFile, stop() }.
 */
export function startAnalytics({ rpcUrl, settingsPath, httpPort, httpsPort, timeoutMs = 60_000 }) {
  ensureInstalled();
  const child = spawn(
    process.execPath,
    [path.join(analyticsDir, 'src', 'main.mjs'), '--rpc', rpcUrl, '--settings', settingsPath, '--http-port', String(httpPort), '--https-port', String(httpsPort)],
    { stdio: ['ignore', 'pipe', 'inherit'] },
  );
  const stop = () =>
    new Promise((resolve) => {
      if (child.exitCode !== null) return resolve();
      child.once('exit', () => resolve());
      child.kill('SIGTERM');
      setTimeout(() => child.exitCode === null && child.kill('SIGKILL'), 3000).unref();
    });
  process.on('exit', () => child.exitCode === null && child.kill('SIGKILL'));
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      stop();
      reject(new Error(`the analytics service was not ready within ${timeoutMs} ms`));
    }, timeoutMs);
    let buffered = '';
    child.stdout.on('data', (chunk) => {
      process.stdout.write(chunk);
      buffered += chunk.toString();
      const ready = /analytics: ready (http:\/\/\S+) (https:\/\/\S+) \(certificate (\S+)\)/.exec(buffered);
      if (ready) {
        clearTimeout(timer);
        buffered = '';
        resolve({ httpOrigin: ready[1].replace(/;$/, ''), httpsOrigin: ready[2], certFile: ready[3], stop, child });
      }
    });
    child.once('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`the analytics service stopped before it was ready (exit ${code})`));
    });
  });
}
