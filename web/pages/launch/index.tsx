import { useRouter } from 'next/router'
import { useEffect } from 'react'
import { SUPPORTED_CHAIN_IDS } from '../../frame/chains/supported'

/** `/launch` only forwards to the first step. */
export default function LaunchPage() {
  const router = useRouter()
  useEffect(() => {
    void router.replace('/launch/step1')
  }, [router])
  return null
}

LaunchPage.chains = SUPPORTED_CHAIN_IDS
