import { describe, expect, test } from 'vitest'
import { groupOf, moduleLengths } from './first-load-modules'

describe('first-load profile', () => {
  test.each([
    ['./node_modules/viem/_esm/actions/public/call.js', 'viem'],
    ['./node_modules/@wagmi/core/dist/esm/createConfig.js', '@wagmi/core'],
    ['./node_modules/@wagmi/core/node_modules/zustand/esm/middleware.mjs', 'zustand'],
    ['./node_modules/next/dist/build/webpack/loaders/next-flight-loader/index.js!./node_modules/react/index.js', 'react'],
    ['./swap/V3Swap.tsx + 28 modules', 'swap/V3Swap.tsx'],
    ['./frame/routing/queries.ts', 'frame/routing'],
    ['../config/deployments/production.json', 'config/deployments'],
  ])('%s is counted under %s', (name, group) => {
    expect(groupOf(name)).toBe(group)
  })

  test('every byte of a chunk is given to a module, the loader call or the runtime', () => {
    const chunk =
      '"use strict";(self.webpackChunk_N_=self.webpackChunk_N_||[]).push([[7],{12:function(e,t,n){n.d(t,{a:function(){return 1}})},' +
      '34:function(e){e.exports="x".repeat(40)}},function(e){e.O(0,[7],function(){return e(e.s=12)})}]);'
    const lengths = moduleLengths(chunk)
    expect(Object.keys(lengths).sort()).toEqual(['(chunk wrapper)', '(runtime)', '12', '34'])
    expect(lengths['34']).toBe('function(e){e.exports="x".repeat(40)}'.length)
    expect(Object.values(lengths).reduce((a, b) => a + b, 0)).toBe(chunk.length)
  })

  test('a chunk that pushes nothing is all runtime', () => {
    const runtime = '!function(){var e={};self.__loader=e}();'
    expect(moduleLengths(runtime)).toEqual({ '(runtime)': runtime.length })
  })
})
