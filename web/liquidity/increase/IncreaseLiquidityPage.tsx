import Link from 'next/link'
import { useRouter } from 'next/router'
import { useCallback } from 'react'
import { useAddressQuery } from '../../frame/hooks/useAddressQuery'
import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { PoolState } from '../../shared/liquidity'
import { usePool } from '../../shared/liquidity/usePools'
import { parseFeeTier } from '../../shared/liquidity-forms/core/feeTiers'
import { LiquidityFormProvider } from '../../shared/liquidity-forms/LiquidityFormProvider'
import { PositionPreview } from '../../shared/liquidity-forms/PositionPreview'
import { V3FormView } from '../../shared/liquidity-forms/V3FormView'
import { Card, CardHeader } from '../add/ClassicAddPage'
import { useCurrencyRoute, useCurrencyQueryValues } from '../add/useCurrencyRoute'
import { useStakedIn } from '../positions/positionHooks'
import { parseTokenId, positionOnPool, usePositionRecord } from './useOwnedPosition'

/** `/increase`: more of both tokens into an existing position's range. */
export function IncreaseLiquidityPage() {
  const router = useRouter()
  const { query, isReady } = useAddressQuery()
  useCurrencyQueryValues()
  const tokenIdText = isReady ? (typeof query.tokenId === 'string' ? query.tokenId : '0') : undefined
  const tokenId = parseTokenId(tokenIdText)
  const feeAmount = parseFeeTier(typeof query.fee === 'string' ? query.fee : undefined)
  const { currencyA, currencyB: routeB } = useCurrencyRoute({ selectionDefaultB: 'page' })
  const { account } = useActiveWalletState()
  const { record, owner, loading, missing } = usePositionRecord(tokenId)
  const [poolState, pool] = usePool(currencyA, routeB, feeAmount)
  const position = positionOnPool(record, pool)
  const currencyB = routeB
  const onSubmitted = useCallback(() => void router.push('/pool'), [router])

  let problem: string | undefined
  if (tokenIdText !== undefined && tokenId === undefined) problem = 'Invalid position id.'
  else if (!loading && missing) problem = 'Position not found.'
  else if (record && feeAmount === undefined) problem = 'The fee tier in the address does not match this position.'
  else if (record && poolState === PoolState.EXISTS && !position) problem = 'The currencies in the address do not match this position.'
  else if (poolState === PoolState.INVALID) problem = 'Invalid pair'
  // A staked position is held by the farm: its staker grows it through the farm. Until the
  // farm's ids are read the farm looks like a stranger owner, which keeps the form disabled.
  const stakedIn = useStakedIn(tokenId, account)
  const notOwner = Boolean(account && owner && owner.toLowerCase() !== account.toLowerCase() && !stakedIn)

  return (
    <Layout_Page>
      <Card>
        <CardHeader>
          <Link href={`/pool/id?tokenId=${tokenIdText ?? ''}`} aria-label="Back">
            ←
          </Link>
          <h1 id="add-liquidity-title">{`Add ${currencyA?.symbol ?? ''}-${currencyB?.symbol ?? ''} Liquidity`}</h1>
        </CardHeader>
        {problem ? (
          <div id="increase-error" role="alert">
            {problem}
          </div>
        ) : position ? (
          <LiquidityFormProvider>
            <PositionPreview
              position={position}
              title="Selected Range"
              inRange={position.pool.tickCurrent >= position.tickLower && position.pool.tickCurrent < position.tickUpper}
              baseCurrencyDefault={currencyA}
              ticksAtLimit={{ lower: false, upper: false }}
            />
            <V3FormView
              feeAmount={feeAmount}
              baseCurrency={currencyA}
              quoteCurrency={currencyB}
              existingPosition={position}
              tokenId={tokenId}
              stakedIn={stakedIn}
              submitText="Increase"
              confirmTitle="Increase Liquidity"
              onSubmitted={onSubmitted}
              disabledReason={notOwner ? 'Not your position' : undefined}
            />
          </LiquidityFormProvider>
        ) : (
          <div id="increase-loading">Loading…</div>
        )}
      </Card>
    </Layout_Page>
  )
}
