export interface ListToken {
  chainId: number
  address: string
  decimals: number
  name: string
  symbol: string
  logoURI?: string
  tags?: string[]
  extensions?: Record<string, unknown>
}

export interface Version {
  major: number
  minor: number
  patch: number
}

export interface TokenList {
  name: string
  timestamp: string
  version: Version
  tokens: ListToken[]
  keywords?: string[]
  tags?: Record<string, { name: string; description: string }>
  logoURI?: string
  schema?: string
}

export enum VersionUpgrade {
  NONE = 0,
  PATCH = 1,
  MINOR = 2,
  MAJOR = 3,
}

export function getVersionUpgrade(base: Version, update: Version): VersionUpgrade {
  if (update.major > base.major) return VersionUpgrade.MAJOR
  if (update.major < base.major) return VersionUpgrade.NONE
  if (update.minor > base.minor) return VersionUpgrade.MINOR
  if (update.minor < base.minor) return VersionUpgrade.NONE
  return update.patch > base.patch ? VersionUpgrade.PATCH : VersionUpgrade.NONE
}
