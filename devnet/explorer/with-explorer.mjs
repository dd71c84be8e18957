// Runs one command with the explorer stand-in beside the chain, then stops
// it; exits with the command's status. The command sees
// DEVNET_EXPLORER_URL (plain HTTP), DEVNET_EXPLORER_HTTPS_URL and
// DEVNET_EXPLORER_CA (the certificate file to trust for HTTPS); the devnet
// settings file (DEVNET_SETTINGS) names the stand-in as the explorer API.
//   node devnet/explorer/with-explorer.mjs -- <command> [args…]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import readline from 'node:readline';

/**
 * Lets a site built from the devnet settings reach the stand-in: its API
 * root becomes the chain's explorer API and its origin is allowed to connect.
 */
function pointSettingsAtExplorer(file, origin) {
  if (!file || !fs.existsSync(file)) return;
  const settings = JSON.parse(fs.readFileSync(file, 'utf8'));
  settings.chain = { ...settings.chain, explorerApiUrl: `${origin}/api` };
  const sources = settings.csp?.extraConnectSources ?? [];
  settings.csp = { ...settings.csp, extraConnectSources: [...sources.filter((s) => s !== origin), origin] };
  const tmp = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(tmp, `${JSON.stringify(settings, null, 2)}\n`);
  fs.renameSync(tmp, file);
}

const command = process.argv.slice(process.argv.indexOf('--') + 1);
if (!process.argv.includes('--') || command.length === 0) {
  console.error('usage: with-explorer.mjs -- <command> [args…]');
  process.exit(2);
}

const explorer = spawn(process.execPath, [new URL('./server.mjs', import.meta.url).pathname], {
  stdio: ['ignore', 'pipe', 'inherit'],
});
const ready = await new Promise((resolve) => {
  readline.createInterface({ input: explorer.stdout }).once('line', (line) => {
    try {
      resolve(JSON.parse(line));
    } catch {
      resolve(null);
    }
  });
  explorer.once('exit', () => resolve(null));
});
if (!ready?.http) {
  console.error('explorer: did not start');
  explorer.kill('SIGTERM');
  process.exit(1);
}
console.error(`explorer: verification API at ${ready.http} and ${ready.https}`);
pointSettingsAtExplorer(process.env.DEVNET_SETTINGS, ready.http);

const child = spawn(command[0], command.slice(1), {
  stdio: 'inherit',
  env: { ...process.env, DEVNET_EXPLORER_URL: ready.http, DEVNET_EXPLORER_HTTPS_URL: ready.https ?? '', DEVNET_EXPLORER_CA: ready.certificate ?? '' },
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => child.kill(signal));
const status = await new Promise((resolve) => {
  child.on('error', (err) => {
    console.error(`explorer: cannot run ${command[0]}: ${err.message}`);
    resolve(127);
  });
  child.on('exit', (code, signal) => resolve(code ?? (signal === 'SIGINT' ? 130 : 143)));
});
explorer.once('exit', () => process.exit(status));
explorer.kill('SIGTERM');
