import Link from 'next/link'
import { useRouter } from 'next/router'
import { useCallback, useMemo } from 'react'
import { Native, type Token } from '../../exchange'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { LiquidityFormProvider } from '../../shared/liquidity-forms/LiquidityFormProvider'
import { V3FormView } from '../../shared/liquidity-forms/V3FormView'
import { SEEDING_FEE, SEEDING_RANGE_PRESETS } from '../core/concentratedSeeding'
import type { LaunchStep } from '../core/launcherState'
import { Title } from '../ui/styles'

/** The token's first liquidity in a 1 % concentrated pool against the native currency, through the shared form. */
export function ConcentratedSeeding({ token, setStep }: { token: Token; setStep: (step: LaunchStep) => void }) {
  const router = useRouter()
  const { chainId } = useActiveChainId()
  const native = useMemo(() => Native.onChain(chainId), [chainId])
  // No pool balance is stored on this path: the limits' basis is typed in step 3.
  const onSent = useCallback(() => {
    setStep('step3')
    void router.push('/launch/step3')
  }, [setStep, router])
  return (
    <LiquidityFormProvider onAddLiquidityCallback={onSent}>
      <Link href="/launch/step1">←</Link>
      <Title>Add V3 Liquidity</Title>
      <V3FormView feeAmount={SEEDING_FEE} baseCurrency={token} quoteCurrency={native} rangePresetKeys={SEEDING_RANGE_PRESETS} hidePoolInitWarning />
    </LiquidityFormProvider>
  )
}
