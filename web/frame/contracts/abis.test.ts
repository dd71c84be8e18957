import { parseAbi, type Abi } from 'viem'
import { describe, expect, test } from 'vitest'
import { erc20Abi, erc20Bytes32Abi } from '../tokens/abis'
import { farmMasterAbi, pairAbi, positionManagerAbi, wrappedNativeAbi } from './abis'

// Each ABI is written out as items; these are the contract signatures it must equal.
const cases: [string, Abi, string[]][] = [
  [
    'wrapped native',
    wrappedNativeAbi,
    [
      'function name() view returns (string)',
      'function approve(address guy, uint256 wad) returns (bool)',
      'function totalSupply() view returns (uint256)',
      'function transferFrom(address src, address dst, uint256 wad) returns (bool)',
      'function withdraw(uint256 wad)',
      'function decimals() view returns (uint8)',
      'function balanceOf(address) view returns (uint256)',
      'function symbol() view returns (string)',
      'function transfer(address dst, uint256 wad) returns (bool)',
      'function deposit() payable',
      'function allowance(address, address) view returns (uint256)',
      'event Approval(address indexed src, address indexed guy, uint256 wad)',
      'event Transfer(address indexed src, address indexed dst, uint256 wad)',
      'event Deposit(address indexed dst, uint256 wad)',
      'event Withdrawal(address indexed src, uint256 wad)',
    ],
  ],
  [
    'classic pair',
    pairAbi,
    [
      'function token0() view returns (address)',
      'function token1() view returns (address)',
      'function getReserves() view returns (uint112 reserve0, uint112 reserve1, uint32 blockTimestampLast)',
      'function totalSupply() view returns (uint256)',
      'function balanceOf(address) view returns (uint256)',
      'function allowance(address, address) view returns (uint256)',
      'function approve(address spender, uint256 value) returns (bool)',
      'function nonces(address) view returns (uint256)',
      'function permit(address owner, address spender, uint256 value, uint256 deadline, uint8 v, bytes32 r, bytes32 s)',
      'function name() view returns (string)',
      'function symbol() view returns (string)',
      'function decimals() view returns (uint8)',
    ],
  ],
  [
    'position manager',
    positionManagerAbi,
    [
      'function balanceOf(address owner) view returns (uint256)',
      'function tokenOfOwnerByIndex(address owner, uint256 index) view returns (uint256)',
      'function positions(uint256 tokenId) view returns (uint96 nonce, address operator, address token0, address token1, uint24 fee, int24 tickLower, int24 tickUpper, uint128 liquidity, uint256 feeGrowthInside0LastX128, uint256 feeGrowthInside1LastX128, uint128 tokensOwed0, uint128 tokensOwed1)',
      'function ownerOf(uint256 tokenId) view returns (address)',
      'function tokenURI(uint256 tokenId) view returns (string)',
      'function multicall(bytes[] data) payable returns (bytes[] results)',
    ],
  ],
  [
    'farm',
    farmMasterAbi,
    [
      'function poolLength() view returns (uint256)',
      'function zoqPerSecond() view returns (uint256)',
      'function poolInfo(uint256 pid) view returns (address lpToken, uint256 allocPoint, uint256 lastRewardTime, uint256 accZoqPerShare)',
      'function totalAllocPoint() view returns (uint256)',
      'function userInfo(uint256 pid, address user) view returns (uint256 amount, uint256 rewardDebt)',
      'function pendingZoq(uint256 pid, address user) view returns (uint256)',
      'function deposit(uint256 pid, uint256 amount)',
      'function withdraw(uint256 pid, uint256 amount)',
      'function emergencyWithdraw(uint256 pid)',
    ],
  ],
  [
    'token',
    erc20Abi,
    [
      'function name() view returns (string)',
      'function symbol() view returns (string)',
      'function decimals() view returns (uint8)',
      'function totalSupply() view returns (uint256)',
      'function balanceOf(address) view returns (uint256)',
      'function allowance(address owner, address spender) view returns (uint256)',
      'function approve(address spender, uint256 amount) returns (bool)',
      'function transfer(address to, uint256 amount) returns (bool)',
      'function transferFrom(address from, address to, uint256 amount) returns (bool)',
    ],
  ],
  ['token with bytes32 texts', erc20Bytes32Abi, ['function name() view returns (bytes32)', 'function symbol() view returns (bytes32)']],
]

describe('contract ABIs', () => {
  test.each(cases)('the %s ABI is exactly its signatures', (_name, abi, signatures) => {
    expect(abi).toStrictEqual(parseAbi(signatures))
  })
})
