// Lint of the whole web tree. Beyond a few correctness rules, it holds the
// layering in place: pages → views → shared → frame → routing → exchange,
// with exchange and routing free of React, Next, wagmi and the frame, views
// that never import each other, and no import cycles.
import importX from 'eslint-plugin-import-x'
import reactHooks from 'eslint-plugin-react-hooks'
import tseslint from 'typescript-eslint'

const VIEWS = ['swap', 'liquidity', 'info', 'launch', 'earn', 'scripture']
const FRAMEWORKS = ['react', 'react-dom', 'react-redux', 'next', 'wagmi', 'styled-components', 'jotai', 'framer-motion']
const FRAMEWORK_PATTERNS = ['react/*', 'react-dom/*', 'next/*', 'wagmi/*', '@tanstack/*', '@wagmi/*', 'redux-persist/*']

/** Zones for import-x/no-restricted-paths: `target` may not import from `from`. */
const zone = (target, from, message) => ({ target, from, message })

const viewZones = VIEWS.flatMap((view) => [
  ...VIEWS.filter((other) => other !== view).map((other) =>
    zone(`./${view}`, `./${other}`, `views import each other only through shared/ (${view} → ${other})`),
  ),
  zone(`./${view}`, './pages', 'views never import route entries'),
])

export default tseslint.config(
  {
    ignores: [
      'node_modules/**',
      '.next/**',
      'out/**',
      'generated/**',
      'launch/contract/generated/**',
      'public/**',
      'next-env.d.ts',
      'frame/lists/tokenListValidator.generated.*',
    ],
  },
  {
    files: ['**/*.{ts,tsx,js,mjs,cjs}'],
    languageOptions: {
      parser: tseslint.parser,
      ecmaVersion: 'latest',
      sourceType: 'module',
    },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    plugins: { 'import-x': importX, '@typescript-eslint': tseslint.plugin, 'react-hooks': reactHooks },
    settings: {
      'import-x/resolver': { node: { extensions: ['.ts', '.tsx', '.js', '.mjs', '.json', '.d.ts'] } },
      'import-x/extensions': ['.ts', '.tsx', '.js', '.mjs'],
      'import-x/core-modules': ['velkor-deployment'],
    },
    rules: {
      'no-debugger': 'error',
      'no-dupe-keys': 'error',
      'no-duplicate-case': 'error',
      'no-self-compare': 'error',
      'no-unreachable': 'error',
      'no-unsafe-finally': 'error',
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'error',
      'import-x/no-cycle': ['error', { ignoreExternal: true }],
      'import-x/no-self-import': 'error',
      'import-x/no-restricted-paths': [
        'error',
        {
          zones: [
            ...['./routing', './frame', './pages', './shared', './tests', './scripts', ...VIEWS.map((view) => `./${view}`)].map((from) =>
              zone('./exchange', from, 'exchange/ imports nothing of the site above it'),
            ),
            zone('./routing', './frame', 'routing/ is framework-free: it never imports the frame'),
            zone('./routing', './pages', 'routing/ never imports route entries'),
            ...VIEWS.map((view) => zone('./routing', `./${view}`, 'routing/ never imports a view')),
            zone('./routing', './shared', 'routing/ never imports the views’ shared folder'),
            zone('./frame', './pages', 'frame/ never imports route entries'),
            zone('./frame', './shared', 'frame/ sits below the views’ shared folder'),
            ...VIEWS.map((view) => zone('./frame', `./${view}`, 'frame/ never imports a view')),
            zone('./shared', './pages', 'shared/ never imports route entries'),
            ...VIEWS.map((view) => zone('./shared', `./${view}`, 'shared/ never imports a view')),
            ...viewZones,
            zone('.', '../devnet', 'nothing in the site imports the devnet'),
            zone('.', '../e2e', 'nothing in the site imports the browser tests'),
          ],
        },
      ],
      'no-restricted-imports': [
        'error',
        {
          paths: [
            { name: 'velkor-deployment', message: 'only the composition points (frame/config/deployment.ts, routing/quote-worker.ts) read the deployment' },
          ],
          patterns: [{ regex: 'config/deployments/', message: 'the deployment reaches the code through its composition point' }],
        },
      ],
    },
  },
  {
    // the cores: no framework at all, and the deployment only as a parameter
    files: ['exchange/**', 'routing/**'],
    ignores: ['routing/test/browser/**', 'routing/quote-worker.ts', '**/*.test.ts', '**/test/**', '**/bench/**', '**/scripts/**'],
    rules: {
      'no-restricted-imports': [
        'error',
        {
          paths: [
            { name: 'velkor-deployment', message: 'exchange/ and routing/ take the deployment as a parameter' },
            ...FRAMEWORKS.map((name) => ({ name, message: 'exchange/ and routing/ are framework-free' })),
          ],
          patterns: [
            { group: FRAMEWORK_PATTERNS, message: 'exchange/ and routing/ are framework-free' },
            { regex: 'config/deployments/', message: 'exchange/ and routing/ take the deployment as a parameter' },
          ],
        },
      ],
    },
  },
  {
    // the two composition points, and tests, which bring their own deployment
    files: [
      'frame/config/deployment.ts',
      'routing/quote-worker.ts',
      '**/*.test.{ts,tsx,js}',
      '**/test/**',
      '**/tests/**',
      '**/bench/**',
      '**/scripts/**',
      'routing/test/browser/**',
    ],
    rules: { 'no-restricted-imports': 'off' },
  },
  {
    // a test page of route finding composes the page-side hooks, like the app's root does
    files: ['routing/test/browser/**', 'routing/test/browser.devnet.test.ts'],
    rules: { 'import-x/no-restricted-paths': 'off' },
  },
  {
    files: ['**/*.js', '**/*.cjs'],
    ignores: ['public/**'],
    languageOptions: { sourceType: 'commonjs' },
  },
)
