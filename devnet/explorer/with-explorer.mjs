// Runs one command with the explorer stand-in beside the chain, then stops
// it; exits with the command's status. The command sees
// DEVNET_EXPLORER_URL (plain HTTP), DEVNET_EXPLORER_HTTPS_URL and
// DEVNET_EXPLORER_CA (the certificate file to trust for HTTPS).
//   node devnet/explorer/with-explorer.mjs -- <command> [args…]
import { spawn } from 'node:child_process';
import readline from 'node:readline';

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
