// The public token-list document format (version 1 of its JSON schema).
const tokenShape = (address, chainId) => ({
  type: 'object',
  properties: {
    chainId,
    address,
    decimals: { type: 'integer', minimum: 0, maximum: 255 },
    name: { type: 'string', minLength: 1, maxLength: 40, pattern: "^[ \\w.'+\\-%/À-ÖØ-öø-ÿ:&\\[\\]\\(\\)]+$" },
    symbol: { type: 'string', minLength: 1, maxLength: 20, pattern: '^[a-zA-Z0-9+\\-%/$.\\s]+$' },
    logoURI: { type: 'string', format: 'uri' },
    tags: { type: 'array', items: { type: 'string', minLength: 1, maxLength: 10, pattern: '^[\\w]+$' }, maxItems: 10 },
    extensions: {
      type: 'object',
      maxProperties: 10,
      propertyNames: { type: 'string', minLength: 1, maxLength: 40 },
      additionalProperties: {
        anyOf: [
          { $ref: '#/definitions/ExtensionPrimitiveValue' },
          {
            type: 'object',
            maxProperties: 10,
            propertyNames: { type: 'string', minLength: 1, maxLength: 40 },
            additionalProperties: {
              anyOf: [
                { $ref: '#/definitions/ExtensionPrimitiveValue' },
                {
                  type: 'object',
                  maxProperties: 10,
                  propertyNames: { type: 'string', minLength: 1, maxLength: 40 },
                  additionalProperties: { $ref: '#/definitions/ExtensionPrimitiveValue' },
                },
              ],
            },
          },
        ],
      },
    },
  },
  required: ['chainId', 'address', 'decimals', 'name', 'symbol'],
  additionalProperties: false,
})

export const tokenListSchema = {
  $id: 'https://velkor.example/tokenlist.schema.json',
  definitions: {
    Version: {
      type: 'object',
      properties: {
        major: { type: 'integer', minimum: 0 },
        minor: { type: 'integer', minimum: 0 },
        patch: { type: 'integer', minimum: 0 },
      },
      required: ['major', 'minor', 'patch'],
      additionalProperties: false,
    },
    TagIdentifier: { type: 'string', minLength: 1, maxLength: 10, pattern: '^[\\w]+$' },
    ExtensionPrimitiveValue: {
      anyOf: [{ type: 'string', minLength: 1, maxLength: 42 }, { type: 'boolean' }, { type: 'number' }, { type: 'null' }],
    },
    TagDefinition: {
      type: 'object',
      properties: {
        name: { type: 'string', minLength: 1, maxLength: 20 },
        description: { type: 'string', minLength: 1, maxLength: 200 },
      },
      required: ['name', 'description'],
      additionalProperties: false,
    },
    TokenInfo: tokenShape({ type: 'string', pattern: '^0x[a-fA-F0-9]{40}$' }, { type: 'integer', minimum: 1 }),
    AptosTokenInfo: tokenShape({ type: 'string' }, { type: 'integer', minimum: 0 }),
  },
  type: 'object',
  properties: {
    name: { type: 'string', minLength: 1, maxLength: 30, pattern: '^[\\w ]+$' },
    timestamp: { type: 'string', format: 'date-time' },
    version: { $ref: '#/definitions/Version' },
    tokens: { type: 'array', minItems: 1, maxItems: 10000 },
    keywords: { type: 'array', maxItems: 20, uniqueItems: true, items: { type: 'string', minLength: 1, maxLength: 20, pattern: '^[\\w ]+$' } },
    tags: {
      type: 'object',
      maxProperties: 20,
      propertyNames: { $ref: '#/definitions/TagIdentifier' },
      additionalProperties: { $ref: '#/definitions/TagDefinition' },
    },
    logoURI: { type: 'string', format: 'uri' },
    schema: { type: 'string' },
  },
  required: ['name', 'timestamp', 'version', 'tokens'],
  additionalProperties: false,
  if: { properties: { schema: { const: 'aptos' } }, required: ['schema'] },
  then: { properties: { tokens: { items: { $ref: '#/definitions/AptosTokenInfo' } } } },
  else: { properties: { tokens: { items: { $ref: '#/definitions/TokenInfo' } } } },
}
