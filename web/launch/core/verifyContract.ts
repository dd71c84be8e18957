import { LAUNCH_TOKEN_COMPILER } from '../contract/generated/launchToken'

export interface VerificationBody {
  autodetect_constructor_args: boolean
  compiler_version: string
  constructor_args: string
  evm_version: string
  is_optimization_enabled: boolean
  is_yul_contract: boolean
  optimization_runs: number
  source_code: string
}

/** The source as submitted: no white space at line ends, the whole trimmed. */
export function normalizeSubmittedSource(source: string): string {
  return source
    .split('\n')
    .map((line) => line.replace(/\s+$/, ''))
    .join('\n')
    .trim()
}

/** The JSON body of a flattened-source verification; the settings are those the bytecode was built with. */
export function verificationBody(source: string, constructorArgs: string): VerificationBody {
  return {
    autodetect_constructor_args: constructorArgs === '',
    compiler_version: LAUNCH_TOKEN_COMPILER.version,
    constructor_args: constructorArgs,
    evm_version: LAUNCH_TOKEN_COMPILER.evmVersion,
    is_optimization_enabled: LAUNCH_TOKEN_COMPILER.optimizationEnabled,
    is_yul_contract: LAUNCH_TOKEN_COMPILER.isYulContract,
    optimization_runs: LAUNCH_TOKEN_COMPILER.optimizationRuns,
    source_code: normalizeSubmittedSource(source),
  }
}

/** The explorer's flattened-source verification endpoint, under its API root (".../api"). */
export function verificationUrl(apiUrl: string, contractAddress: string): string {
  return `${apiUrl.replace(/\/+$/, '')}/v2/smart-contracts/${contractAddress}/verification/via/flattened-code`
}

/**
 * Submits the source for exact-match verification; true when the explorer
 * accepted the submission (a 2xx answer). Failures are logged and give false.
 */
export async function verifyContractOnScanner(
  apiUrl: string,
  contractAddress: string,
  source: string,
  constructorArgs: string,
  fetchImpl: typeof fetch = fetch,
): Promise<boolean> {
  try {
    const response = await fetchImpl(verificationUrl(apiUrl, contractAddress), {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(verificationBody(source, constructorArgs)),
    })
    if (!response.ok) console.error('Verification refused:', response.status, await response.text().catch(() => ''))
    return response.ok
  } catch (error) {
    console.error('Verification request failed:', error)
    return false
  }
}
