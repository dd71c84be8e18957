import { parseAbi, type Abi } from 'viem'
import { describe, expect, test } from 'vitest'
import { V1_ROUTER_ABI, WRAPPED_NATIVE_ABI } from './abis'

// The calls the form builds are written out as ABI items; these are the signatures they must equal.
const cases: [string, Abi, string[]][] = [
  [
    'V1 router',
    V1_ROUTER_ABI,
    [
      'function swapExactTokensForTokens(uint256 amountIn, uint256 amountOutMin, address[] path, address to, uint256 deadline) returns (uint256[] amounts)',
      'function swapExactTokensForETH(uint256 amountIn, uint256 amountOutMin, address[] path, address to, uint256 deadline) returns (uint256[] amounts)',
      'function swapExactETHForTokens(uint256 amountOutMin, address[] path, address to, uint256 deadline) payable returns (uint256[] amounts)',
    ],
  ],
  ['wrapped native', WRAPPED_NATIVE_ABI, ['function deposit() payable', 'function withdraw(uint256 wad)']],
]

describe('swap ABIs', () => {
  test.each(cases)('the %s ABI is exactly its signatures', (_name, abi, signatures) => {
    expect(abi).toStrictEqual(parseAbi(signatures))
  })
})
