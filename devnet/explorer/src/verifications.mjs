// Verification jobs by guid and the verified contracts by address, both
// bounded so that a flood of requests cannot grow the service without end.
import { randomBytes } from 'node:crypto';

export const STATUS_TEXT = Object.freeze({
  pending: 'Pending in queue',
  verified: 'Pass - Verified',
  failed: 'Fail - Unable to verify',
});

function remember(map, key, value, limit) {
  map.delete(key);
  map.set(key, value);
  if (map.size > limit) map.delete(map.keys().next().value);
}

export class Verifications {
  constructor({ limit = 1000 } = {}) {
    this.limit = limit;
    this.jobs = new Map();
    this.latest = new Map();
    this.verified = new Map();
  }

  start(submission) {
    const job = { guid: randomBytes(16).toString('hex'), submission, status: 'pending', reason: null };
    remember(this.jobs, job.guid, job, this.limit);
    remember(this.latest, submission.address, job, this.limit);
    return job;
  }

  settle(job, result) {
    job.status = result.verified ? 'verified' : 'failed';
    job.reason = result.verified ? null : result.reason;
    // A later failed attempt does not take a proven verification away.
    if (result.verified) remember(this.verified, job.submission.address, { ...job.submission, ...result }, this.limit);
  }

  job(guid) {
    return this.jobs.get(guid) ?? null;
  }

  /** The proven submission for an address, or null. */
  verifiedContract(address) {
    return this.verified.get(address) ?? null;
  }

  /** The newest job for an address, whatever its outcome, or null. */
  latestJob(address) {
    return this.latest.get(address) ?? null;
  }
}
