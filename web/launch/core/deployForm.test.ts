import { expect, test } from 'vitest'
import { deployFormError, deploymentFailureText } from './deployForm'

const owner = '0x' + '1'.repeat(40)
const valid = { name: 'Rocket', symbol: 'RKT', supply: '1000000', owner }
const wallet = { hasAccount: true, hasWalletClient: true }

test.each([
  [{ name: '  ' }, wallet, 'Name required'],
  [{ name: 'n'.repeat(51) }, wallet, 'Name must be at most 50 characters'],
  [{ symbol: '' }, wallet, 'Symbol required'],
  [{ symbol: 'S'.repeat(11) }, wallet, 'Symbol must be at most 10 characters'],
  [{ supply: '' }, wallet, 'Supply required'],
  [{ supply: '0' }, wallet, 'Must be greater than 0'],
  [{ supply: '2e15' }, wallet, 'Exceeds maximum limit'],
  [{ owner: '' }, wallet, 'Owner address required'],
  [{ owner: '0x1234' }, wallet, 'Invalid owner address format'],
  [{ owner: '0x' + '0'.repeat(40) }, wallet, 'Invalid owner address format'],
  [{}, { hasAccount: false, hasWalletClient: false }, 'Connect wallet'],
  [{}, { hasAccount: true, hasWalletClient: false }, 'Reconnect wallet'],
  [{ name: '', symbol: '' }, { hasAccount: false, hasWalletClient: false }, 'Name required'],
])('%j with %j → %s', (change, walletState, error) => {
  expect(deployFormError({ ...valid, ...change }, walletState)).toBe(error)
})

test('a complete form with a wallet has no error', () => {
  expect(deployFormError(valid, wallet)).toBeUndefined()
  expect(deployFormError({ ...valid, name: 'n'.repeat(50), symbol: 'S'.repeat(10) }, wallet)).toBeUndefined()
})

test('a failure shows the first line of its text, cut to 60 characters', () => {
  expect(deploymentFailureText(new Error('User rejected the request.\n\nDetails: …'))).toBe('User rejected the request.')
  expect(deploymentFailureText(new Error('x'.repeat(80)))).toBe('x'.repeat(60))
  expect(deploymentFailureText(new Error(''))).toBe('Deployment failed')
  expect(deploymentFailureText({})).toBe('Deployment failed')
})
