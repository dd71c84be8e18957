// A throw-away certificate for 127.0.0.1, made at every start: no key is
// ever committed or left on disk. The certificate (public) is written to a
// private temporary folder so that clients can trust it.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export function createCertificate() {
  const made = spawnSync(
    'openssl',
    [
      'req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes', '-days', '2',
      '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1,DNS:localhost',
      // Key and certificate both go to stdout: the key never touches the disk.
      '-keyout', '-',
    ],
    { encoding: 'utf8', timeout: 30_000 },
  );
  if (made.status !== 0) throw new Error(`openssl could not make a certificate: ${made.stderr || made.error?.message}`);
  const key = made.stdout.match(/-----BEGIN PRIVATE KEY-----[\s\S]+?-----END PRIVATE KEY-----\n/)?.[0];
  const cert = made.stdout.match(/-----BEGIN CERTIFICATE-----[\s\S]+?-----END CERTIFICATE-----\n/)?.[0];
  if (!key || !cert) throw new Error('openssl gave no key or certificate');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'velkor-explorer-'));
  const certFile = path.join(dir, 'certificate.pem');
  fs.writeFileSync(certFile, cert, { mode: 0o644 });
  return { key, cert, certFile, remove: () => fs.rmSync(dir, { recursive: true, force: true }) };
}
