import { validateAndParseAddress } from '../utils/validateAndParseAddress'
import { Token } from './token'

/** A token whose address is validated and stored in checksum form. */
export class ERC20Token extends Token {
  public constructor(chainId: number, address: string, decimals: number, symbol: string, name?: string, projectLink?: string) {
    super(chainId, validateAndParseAddress(address), decimals, symbol, name, projectLink)
  }
}
