import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { withAnalyticsService } from '../../src/settings.mjs';
import { analyticsPlan, GENESIS_NUMBER } from '../src/launch.mjs';

describe('devnet hooks', () => {
  it('points every analytics endpoint at the service and lets the site reach it once', () => {
    const base = { services: { subgraphV3: null, defiLlamaApi: 'https://prices.example' }, csp: { extraConnectSources: ['http://127.0.0.1:8545'], fontFileOrigin: 'https://f.example' } };
    const once = withAnalyticsService(base, 'http://127.0.0.1:8547');
    const twice = withAnalyticsService(once, 'http://127.0.0.1:8547/');
    assert.deepEqual(twice.services, {
      subgraphV3: 'http://127.0.0.1:8547/subgraphs/name/velkor/v3-dex',
      subgraphV2: 'http://127.0.0.1:8547/subgraphs/name/velkor/v2-dex',
      subgraphV1: 'http://127.0.0.1:8547/subgraphs/name/velkor/v1-dex',
      subgraphBlocks: 'http://127.0.0.1:8547/subgraphs/name/pulsechain/blocks',
      dexScreenerApi: 'http://127.0.0.1:8547',
      defiLlamaApi: 'https://prices.example',
    });
    assert.deepEqual(twice.csp, { extraConnectSources: ['http://127.0.0.1:8545', 'http://127.0.0.1:8547'], fontFileOrigin: 'https://f.example' });
    assert.equal(base.services.subgraphV3, null, 'the input is left as it was');
  });

  it('reads the opt-in environment', () => {
    const now = 2_000_000_000;
    const cases = [
      [{}, { enabled: false, historyDays: 0, anvilArgs: [], httpPort: 0, httpsPort: 0 }],
      [{ DEVNET_ANALYTICS: '1', DEVNET_ANALYTICS_PORT: '8547' }, { enabled: true, historyDays: 0, anvilArgs: ['--number', String(GENESIS_NUMBER)], httpPort: 8547, httpsPort: 0 }],
      [{ DEVNET_ANALYTICS: '1', DEVNET_HISTORY_DAYS: '2' }, { enabled: true, historyDays: 2, anvilArgs: ['--number', String(GENESIS_NUMBER), '--timestamp', String(now - 2 * 86_400 - 3_600)], httpPort: 0, httpsPort: 0 }],
      // History without the service would only age the chain for nothing.
      [{ DEVNET_HISTORY_DAYS: '2' }, { enabled: false, historyDays: 0, anvilArgs: [], httpPort: 0, httpsPort: 0 }],
    ];
    for (const [env, expected] of cases) assert.deepEqual(analyticsPlan(env, now), expected, JSON.stringify(env));
    for (const env of [{ DEVNET_ANALYTICS: '1', DEVNET_HISTORY_DAYS: '-1' }, { DEVNET_ANALYTICS: '1', DEVNET_HISTORY_DAYS: '99' }, { DEVNET_ANALYTICS_PORT: '70000' }, { DEVNET_ANALYTICS_HTTPS_PORT: '1e3' }]) {
      assert.throws(() => analyticsPlan(env, now), /must be a whole number/, JSON.stringify(env));
    }
  });
});
