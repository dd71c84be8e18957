// Starts the local chain, deploys and seeds the exchange, writes the
// settings file, then either keeps running until interrupted or runs one
// command against the chain and stops it afterwards.
//
//   node src/start.mjs [--port N] [--settings FILE]                keep running
//   node src/start.mjs [--port N] [--settings FILE] --exec -- CMD…  run CMD, then stop
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { findFreePort, parsePort, startAnvil } from './anvil.mjs';
import { defaultSettingsPath } from './paths.mjs';
import { deployAndSeed } from './bootstrap.mjs';
import { withAnalyticsService } from './settings.mjs';
import { TOKENS } from './tokens.mjs';
import { analyticsPlan, ensureInstalled, startAnalytics } from '../analytics/src/launch.mjs';

const DEFAULT_PORT = 8545;

function writeFileAtomic(file, text) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const tmp = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(tmp, text);
  fs.renameSync(tmp, file);
}

function parseCli(argv) {
  const { values, positionals } = parseArgs({
    args: argv,
    options: { port: { type: 'string' }, settings: { type: 'string' }, exec: { type: 'boolean' } },
    allowPositionals: true,
  });
  if (values.exec && positionals.length === 0) throw new Error('--exec needs a command after --');
  return { ...values, command: positionals };
}

async function choosePort(cli) {
  const given = cli.port ?? process.env.DEVNET_PORT;
  if (given) return parsePort(given);
  return cli.exec ? findFreePort() : DEFAULT_PORT;
}

function runCommand(command, env) {
  return new Promise((resolve) => {
    const child = spawn(command[0], command.slice(1), { stdio: 'inherit', env });
    const forward = (signal) => child.kill(signal);
    process.on('SIGINT', forward);
    process.on('SIGTERM', forward);
    child.on('error', (err) => {
      console.error(`devnet: cannot run ${command[0]}: ${err.message}`);
      resolve(127);
    });
    child.on('exit', (code, signal) => resolve(code ?? (signal ? 128 + (signal === 'SIGINT' ? 2 : 15) : 1)));
  });
}

async function main() {
  const cli = parseCli(process.argv.slice(2));
  const port = await choosePort(cli);
  const settingsPath = path.resolve(cli.settings ?? process.env.DEVNET_SETTINGS_OUT ?? defaultSettingsPath);
  const started = performance.now();
  const analytics = analyticsPlan(process.env);
  const node = await startAnvil({ port, extraArgs: analytics.anvilArgs });
  let service = null;
  let stopping = false;
  const stop = async (code) => {
    if (stopping) return;
    stopping = true;
    await service?.stop();
    await node.stop();
    // Test runs use a new port each time; keep their logs only when they failed.
    if (cli.exec && code === 0) fs.rmSync(node.logFile, { force: true });
    process.exit(code);
  };
  // Never leave the node behind, even when this process dies of an error.
  process.on('exit', () => node.child.exitCode === null && node.child.kill('SIGKILL'));
  node.child.on('exit', () => {
    if (!stopping) {
      console.error(`devnet: anvil stopped unexpectedly (log: ${node.logFile})`);
      process.exit(1);
    }
  });
  try {
    const seedStart = performance.now();
    let settings = await deployAndSeed(node);
    const seconds = (ms) => (ms / 1000).toFixed(2);
    if (analytics.enabled) {
      // Opt-in: past trading, then the analytics service beside the chain.
      ensureInstalled();
      if (analytics.historyDays > 0) {
        const { layDownHistory } = await import('../analytics/src/history.mjs');
        const prices = Object.fromEntries(TOKENS.map((t) => [t.key, Number(t.usd)]));
        const laid = await layDownHistory({ rpcUrl: node.url, settings, prices });
        console.log(`devnet: ${analytics.historyDays} days of past trading laid down (${laid.trades} trades, ${laid.blocks} blocks)`);
      }
      analytics.httpPort ||= await findFreePort();
      analytics.httpsPort ||= await findFreePort();
      settings = withAnalyticsService(settings, `http://127.0.0.1:${analytics.httpPort}`);
    }
    writeFileAtomic(settingsPath, `${JSON.stringify(settings, null, 2)}\n`);
    if (analytics.enabled) service = await startAnalytics({ rpcUrl: node.url, settingsPath, httpPort: analytics.httpPort, httpsPort: analytics.httpsPort });
    console.log(`devnet: chain 369 at ${node.url} (anvil pid ${node.pid}, log ${node.logFile})`);
    console.log(`devnet: deployed and seeded in ${seconds(performance.now() - seedStart)} s (${seconds(performance.now() - started)} s with node start)`);
    console.log(`devnet: settings written to ${settingsPath}`);
  } catch (err) {
    console.error(`devnet: ${err.stack ?? err}`);
    await stop(1);
  }
  if (cli.exec) {
    const env = { ...process.env, DEVNET_RPC_URL: node.url, DEVNET_SETTINGS: settingsPath, DEPLOYMENT: 'devnet' };
    if (service) Object.assign(env, { DEVNET_ANALYTICS_URL: service.httpOrigin, DEVNET_ANALYTICS_HTTPS_URL: service.httpsOrigin, DEVNET_ANALYTICS_CERT: service.certFile });
    const code = await runCommand(cli.command, env);
    await stop(code);
  } else {
    console.log('devnet: running; press Ctrl+C to stop');
    process.on('SIGINT', () => stop(0));
    process.on('SIGTERM', () => stop(0));
  }
}

main().catch((err) => {
  console.error(`devnet: ${err.message}`);
  process.exit(1);
});
