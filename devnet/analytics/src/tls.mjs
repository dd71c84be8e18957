// A certificate for 127.0.0.1 made at start with the openssl command, in a
// private temporary folder that is removed when the process ends: no key is
// ever kept in the tree.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export function makeCertificate() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'velkor-analytics-tls-'));
  fs.chmodSync(dir, 0o700);
  const keyFile = path.join(dir, 'key.pem');
  const certFile = path.join(dir, 'cert.pem');
  execFileSync(
    'openssl',
    ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes', '-keyout', keyFile, '-out', certFile, '-days', '7', '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1,DNS:localhost'],
    { stdio: ['ignore', 'ignore', 'pipe'] },
  );
  const tls = { key: fs.readFileSync(keyFile), cert: fs.readFileSync(certFile), certFile };
  fs.rmSync(keyFile);
  const cleanup = () => fs.rmSync(dir, { recursive: true, force: true });
  process.on('exit', cleanup);
  return tls;
}
